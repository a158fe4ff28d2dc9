#include "widgets/application.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "widgets/fonts.h"

void PrepareApplication() {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Where the user turns scaling on, whole factors keep the one-pixel lines sharp.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void SetUpApplication() {
    // Lets desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.rucksackproblem.Rucksackproblem"));
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    UseArialMetricFace();
    QApplication::setFont(FormFont());
}

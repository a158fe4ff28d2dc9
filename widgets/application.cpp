#include "widgets/application.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "widgets/fonts.h"

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

QtMessageHandler heldHandler = nullptr;  // the handler in place before PrepareApplication
bool holding = false;
std::vector<THeldMessage>& HeldMessages() {
    static std::vector<THeldMessage> messages;
    return messages;
}

// While the application starts: a fatal message can only mean that no platform, no display,
// could be opened. The toolkit's English lines before it would only repeat that.
void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", DisplayMissingMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
    HeldMessages().push_back({type, QByteArray(context.category), text});
}

}  // namespace

void PrepareApplication() {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Where the user turns scaling on, whole factors keep the one-pixel lines sharp.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    if (!holding) {
        heldHandler = qInstallMessageHandler(HoldStartMessages);
        holding = true;
    }
}

void SetUpApplication() {
    if (holding) {
        qInstallMessageHandler(heldHandler);
        holding = false;
        for (const THeldMessage& held : HeldMessages()) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.Category.constData());
            qt_message_output(held.Type, context, held.Text);
        }
        HeldMessages().clear();
    }
    // Lets desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.rucksackproblem.Rucksackproblem"));
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    UseArialMetricFace();
    QApplication::setFont(FormFont());
}

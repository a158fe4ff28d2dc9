#include "widgets/guarded_handler.h"

#include <exception>

#include <QGuiApplication>
#include <QMessageBox>

void RunGuarded(QWidget* window, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {  // our EFailure and every standard failure
        ShowFailure(window, QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowFailure(window, QStringLiteral("Unbekannter Fehler"));
    }
}

void ShowFailure(QWidget* window, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    message + QLatin1Char('.'), QMessageBox::Ok, window);
    box.setObjectName(QLatin1String(FailureBoxName));
    box.exec();
}

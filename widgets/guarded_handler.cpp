#include "widgets/guarded_handler.h"

#include <exception>

#include <QGuiApplication>
#include <QMessageBox>

#include "runtime/failure.h"

void RunGuarded(QWidget* window, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EFailure& failure) {
        ShowFailure(window, QString::fromUtf8(failure.what()));
    } catch (const std::exception& failure) {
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

#include "widgets/guarded_handler.h"

#include <exception>

#include <QGuiApplication>
#include <QMessageBox>

#include "runtime/failure.h"
#include "widgets/text_origins.h"

namespace {

// The box shows the refused text on one line; a longer one is named by its start and "…",
// so that a megabyte neither stalls the box nor fills it.
QString RefusalMessage(const EConvertError& refused) {
    const QString text = QString::fromStdString(refused.Text());
    if (text.size() <= RefusedTextNamedWhole) {
        return QString::fromStdString(refused.Message());
    }
    qsizetype start = RefusedTextNamedWhole;
    if (text.at(start - 1).isHighSurrogate()) {
        --start;  // a character is named whole or not at all
    }
    const QString shown = text.left(start) + QChar(0x2026);
    return QString::fromStdString(EConvertError::MessageNaming(shown.toStdString()));
}

}  // namespace

void RunGuarded(QWidget* window, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EConvertError& refused) {
        ShowFailure(window, RefusalMessage(refused));
        if (auto* origins = window != nullptr ? window->findChild<TTextOrigins*>(
                                                    QString(), Qt::FindDirectChildrenOnly)
                                              : nullptr) {
            origins->FocusRefused(refused.Text());
        }
    } catch (const EFailure& failure) {  // whole, a NUL byte inside included
        ShowFailure(window, QString::fromStdString(failure.Message()));
    } catch (const std::exception& failure) {  // every standard failure
        ShowFailure(window, QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowFailure(window, QStringLiteral("Unbekannter Fehler"));
    }
}

void ShowFailure(QWidget* window, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    message + QLatin1Char('.'), QMessageBox::Ok, window);
    box.setObjectName(QLatin1String(FailureBoxName));
    // A refused text such as "<b>5</b>" is named as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Back to the window, as a window manager does: without one, no window would be active
    // and the focus of the window would show nowhere.
    if (window != nullptr) {
        window->activateWindow();
    }
}

/*
 * Runs Qt Gui on the offscreen platform and hands a finished report to the desktop's browser. The
 * application object lives between the installation of a message handler, which drops one warning,
 * and its removal. OpenInBrowser looks at the environment itself, since the offscreen platform
 * tells nothing about a real display.
 */
#include "lab/report/report_application.h"

#include <QProcess>

#include <cstdlib>
#include <cstring>

namespace {

// Writable arrays, not literals: QGuiApplication takes a char** and goes on using it, so the
// strings must outlive the application.
char platformOption[] = "-platform";
char offscreen[] = "offscreen";

QtMessageHandler previousHandler = nullptr;

void QuietAboutRuntimeDirectory(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) {
        return;
    }
    previousHandler(type, context, message);
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

TReportApplication::TReportApplication(const char* program)
    : argv_{const_cast<char*>(program), platformOption, offscreen, nullptr} {
    // Installed first, so that a warning raised while the application is constructed is filtered
    // too.
    previousHandler = qInstallMessageHandler(QuietAboutRuntimeDirectory);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

TReportApplication::~TReportApplication() {
    application_.reset();
    qInstallMessageHandler(previousHandler);
}

bool OpenInBrowser(const std::filesystem::path& report) {
    if (!HasDisplay()) {
        return false;
    }
    // The path is one argument of its own: nothing in it is read by a shell.
    return QProcess::startDetached(
        QStringLiteral("xdg-open"),
        {QString::fromStdString(std::filesystem::absolute(report).string())});
}

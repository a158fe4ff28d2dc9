// The main of every test program on Qt widgets: the application set up as the program sets
// it up, off screen unless a run asks for a real display.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/application.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says this for every failure box it shows; a session shows hundreds.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Off screen, unless a run asks for a real display; reading the test list too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtHandler = qInstallMessageHandler(QuietHandler);
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

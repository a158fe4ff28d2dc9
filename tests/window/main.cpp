#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/application.h"

int main(int argc, char** argv) {
    // Off screen, unless a test run asks for a real display; reading the test list too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareApplication();
    QApplication application(argc, argv);
    SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

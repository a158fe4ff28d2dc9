#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The report draws without a display, as the lab does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

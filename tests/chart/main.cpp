#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    // Without a display, and when the test list is read, the tests draw off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // As the window does: Arial is drawn in the face with Arial's metrics.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

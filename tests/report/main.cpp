#include <gtest/gtest.h>

#include "lab/report/report_application.h"

int main(int argc, char** argv) {
    // The application the lab runs in: Qt Gui on the offscreen platform.
    const TReportApplication application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

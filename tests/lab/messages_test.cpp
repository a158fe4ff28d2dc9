/*
 * Checks the sentences the command line shows for errors: that they share the window's wording for
 * a population outside the limits, and that control characters from outside are written out
 * visibly.
 */
#include <gtest/gtest.h>

#include "app/commands.h"
#include "lab/cli/messages.h"
#include "lab/cli/text.h"

namespace {

TEST(LabMessages, APopulationOutsideTheLimitsIsRefusedInTheWindowsWords) {
    EXPECT_EQ(Utf8(PopulationSizeSentence()), PopulationSizeMessage);
    EXPECT_EQ(Utf8(Describe(EPopulationSizeError(201))),
              std::string(PopulationSizeMessage) + " (--population 201)");
    EXPECT_EQ(Utf8(Describe(EStudyError(EStudyError::EKind::Population, "population", -1))),
              std::string(PopulationSizeMessage) + " (--population -1)");
}

TEST(LabMessages, OutsideTextCannotSteerTheTerminal) {
    EXPECT_EQ(Utf8(Shown("plain ÄÖÜ text")), "plain ÄÖÜ text");
    // Escape, carriage return, line feed and delete each become a backslash, an x and two hex
    // digits, while the umlauts above pass unchanged.
    EXPECT_EQ(Utf8(Shown("a\x1b[31mb\r\n\x7f")), "a\\x1B[31mb\\x0D\\x0A\\x7F");
    ETableFileError refused(ETableFileError::EKind::RefusedText, 3);
    refused.Detail = "'\x1b]0;title\x07' is not a valid integer value";
    EXPECT_EQ(Utf8(Describe(refused, "t.csv")),
              "t.csv, Zeile 3: '\\x1B]0;title\\x07' is not a valid integer value");
}

}  // namespace

/*
 * Gives the session tests their readable logs and their comparisons of a window with what was
 * expected of it. Texts are put into one line for the log, failure messages are matched against
 * the fields that could have caused them, and images are reduced to digests. Generations are
 * compared through gtest expectations, so one call can report several differences.
 */
#include "session_checks.h"

#include <QCryptographicHash>
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string Describe(const TWindowTexts& texts) {
    std::ostringstream out;
    for (const std::string& cell : texts.Cells) {
        out << Quote(cell) << ' ';
    }
    out << "capacity " << Quote(texts.Capacity) << " parameters " << Quote(texts.PopulationSize)
        << ' ' << Quote(texts.MutationRate) << ' ' << Quote(texts.CrossoverRate);
    return out.str();
}

bool IsProgramMessage(const std::string& message, const TWindowTexts& texts) {
    static const std::string tail = "' is not a valid integer value.";
    // These messages name no field's text, so they are accepted without a look at the texts.
    if (message == SizeFailureText ||
        message.starts_with("Der eingefügte Block passt nicht in die Tabelle: ")) {
        return true;
    }
    // The tail itself begins with a quote, so a message of the tail alone would pass the other two
    // tests. The extra 1 in the length rules it out; without it the length taken below would wrap
    // around.
    if (message.size() < 1 + tail.size() || message.front() != '\'' ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    // A text named whole, or a long one by its start and "…".
    const std::string named = message.substr(1, message.size() - 1 - tail.size());
    static const std::string ellipsis = "\u2026";
    const std::string start =
        named.ends_with(ellipsis) ? named.substr(0, named.size() - ellipsis.size()) : named;
    // A text matches when it is named whole, even if it ends in "…" itself. A shortened name
    // matches only a text that is longer than the part before the "…" and begins with it.
    const auto names = [&](const std::string& text) {
        return text == named ||
               (start != named && text.size() > start.size() && text.starts_with(start));
    };
    for (const std::string* text :
         {&texts.Capacity, &texts.PopulationSize, &texts.MutationRate, &texts.CrossoverRate}) {
        if (names(*text)) {
            return true;
        }
    }
    return std::any_of(texts.Cells.begin(), texts.Cells.end(), names);
}

QByteArray ImageDigest(const QImage& image) {
    // A null image is hashed as zero bytes, so all null images share one digest. Only the raw
    // bytes count, not the width, height or format.
    return QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.isNull() ? 0 : image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

void ExpectSameGeneration(const TGeneration& shown, const TGeneration& expected) {
    EXPECT_EQ(shown.PopulationSize, expected.PopulationSize);
    EXPECT_EQ(shown.GeneCount, expected.GeneCount);
    EXPECT_EQ(shown.MutationRate, expected.MutationRate);
    EXPECT_EQ(shown.CrossoverRate, expected.CrossoverRate);
    EXPECT_EQ(shown.BestFitness, expected.BestFitness);
    EXPECT_TRUE(shown.BestIndividual == expected.BestIndividual) << "best individual";
    int slot = 1;
    // Slots count from 1, and the loop stops at the first difference: if slot 3 differs, slot
    // stays 3 and the check below names it. Only a full match takes it past MaxPopulationSize.
    while (slot <= MaxPopulationSize && shown.GetIndividual(slot) == expected.GetIndividual(slot)) {
        ++slot;
    }
    EXPECT_GT(slot, MaxPopulationSize) << "the populations differ first in slot " << slot;
}

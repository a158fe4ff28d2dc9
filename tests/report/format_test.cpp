/*
 * Checks how the report writes numbers in German and English, how it picks its language from
 * locale variables or a language code, and how a scope switches the translated texts. The number
 * functions are given their language as an argument and do not depend on the language currently
 * set. The choice from variables goes through a lookup function, so the tests never touch the
 * process environment. The scope changes state shared by the whole program, so its test expects
 * German to be current at the start and checks that it is again at the end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <map>

#include "lab/report/html_text.h"
#include "lab/report/language.h"
#include "lab/report/number_format.h"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(ReportNumbers, WrittenAsTheLanguageWritesThem) {
    // Calls the format once per language, German first, which must match the order of the two
    // expected texts in a case.
    const auto both = [](auto format) {
        return std::pair{format(TLanguage::German), format(TLanguage::English)};
    };
    // Negative numbers carry the minus sign U+2212, not a hyphen. A value that rounds to zero
    // loses its sign, so -0.0001 with two decimals is "0.00". Infinity is written as a symbol and
    // an undefined number as a dash. The shortest form drops trailing zeros, and its 2 is the most
    // decimals it may show. German puts a no-break space before the percent sign, which keeps the
    // two on one line.
    const std::vector<std::tuple<std::pair<std::string, std::string>, std::string, std::string>>
        cases = {
            {both([](TLanguage l) { return FormatInteger(1024, l); }), "1.024", "1,024"},
            {both([](TLanguage l) { return FormatInteger(999, l); }), "999", "999"},
            {both([](TLanguage l) { return FormatInteger(-1234567, l); }), "\u22121.234.567",
             "\u22121,234,567"},
            {both([](TLanguage l) { return FormatInteger(0, l); }), "0", "0"},
            {both([](TLanguage l) { return FormatDecimal(0.655, 2, l); }), "0,66", "0.66"},
            {both([](TLanguage l) { return FormatDecimal(20200.5, 1, l); }), "20.200,5",
             "20,200.5"},
            {both([](TLanguage l) { return FormatDecimal(-0.0001, 2, l); }), "0,00", "0.00"},
            {both([](TLanguage l) { return FormatDecimal(-2.5, 1, l); }), "\u22122,5", "\u22122.5"},
            {both([](TLanguage l) { return FormatDecimal(Infinity, 0, l); }), "\u221e", "\u221e"},
            {both([](TLanguage l) { return FormatDecimal(std::nan(""), 1, l); }), "\u2013",
             "\u2013"},
            {both([](TLanguage l) { return FormatShortest(12.50, 2, l); }), "12,5", "12.5"},
            {both([](TLanguage l) { return FormatShortest(4.0, 2, l); }), "4", "4"},
            {both([](TLanguage l) { return FormatPercent(0.655, 1, l); }), "65,5\u00a0%", "65.5%"},
            {both([](TLanguage l) { return FormatPercent(1, 0, l); }), "100\u00a0%", "100%"},
            // A gap that is not defined has no unit either.
            {both([](TLanguage l) { return FormatPercent(std::nan(""), 1, l); }), "\u2013",
             "\u2013"},
        };
    for (const auto& [actual, german, english] : cases) {
        EXPECT_EQ(actual.first, german);
        EXPECT_EQ(actual.second, english);
    }
}

TEST(ReportNumbers, PowersOfTwoInDigitsUpToTheTwentiethThenAsAPower) {
    // The change comes between 20 and 21: 1,048,576 is still written out, while 2,097,152 becomes
    // a power with superscript digits, the same in both languages.
    const struct {
        int Exponent;
        const char* German;
        const char* English;
    } cases[] = {{0, "1", "1"},
                 {10, "1.024", "1,024"},
                 {16, "65.536", "65,536"},
                 {20, "1.048.576", "1,048,576"},
                 {21, "2²¹", "2²¹"},
                 {50, "2⁵⁰", "2⁵⁰"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TNumbers(TLanguage::German).PowerOfTwo(c.Exponent), QString::fromUtf8(c.German))
            << c.Exponent;
        EXPECT_EQ(TNumbers(TLanguage::English).PowerOfTwo(c.Exponent), QString::fromUtf8(c.English))
            << c.Exponent;
    }
}

TEST(ReportLanguage, ChosenByTheMessageLocale) {
    using TVariables = std::map<std::string, std::string>;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE goes before the language of that
    // locale, and its first entry decides, unless the locale is C. Whatever is neither German nor
    // English ends in German, as does an empty environment. The language code must match as a
    // whole: "eng_XX" does not count as "en".
    const std::vector<std::pair<TVariables, TLanguage>> cases = {
        {{}, TLanguage::German},
        {{{"LANG", "C"}}, TLanguage::German},
        {{{"LANG", "C.UTF-8"}}, TLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}}, TLanguage::German},
        {{{"LANG", "en_US.UTF-8"}}, TLanguage::English},
        {{{"LANG", "en_GB"}}, TLanguage::English},
        {{{"LANG", "en"}}, TLanguage::English},
        {{{"LANG", "fr_FR.UTF-8"}}, TLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, TLanguage::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, TLanguage::German},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}, TLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, TLanguage::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, TLanguage::German},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "en"}}, TLanguage::German},  // C ignores LANGUAGE
        {{{"LANG", "eng_XX"}}, TLanguage::German},
    };
    for (const auto& [variables, expected] : cases) {
        // Behaves like getenv: a null pointer for an unset variable, otherwise a pointer into the
        // map, which outlives the call.
        const TLanguage language = LanguageOfEnvironment([&variables](const char* name) {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        });
        std::string shown;
        for (const auto& [name, value] : variables) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(language, expected) << shown;
    }
    EXPECT_EQ(LanguageOfCode("de"), TLanguage::German);
    EXPECT_EQ(LanguageOfCode("en"), TLanguage::English);
    // An explicit code is strict: an unknown one throws, where an unknown locale falls back to
    // German.
    EXPECT_THROW(LanguageOfCode("fr"), std::invalid_argument);
}

// The English translation is built in; a scope switches to it and back.
TEST(ReportLanguage, ScopeSwitchesTheTranslation) {
    // A function rather than a stored string, because the text has to be looked up anew after
    // every switch. The German text is itself the key, so it also comes back when no translation
    // applies.
    const auto generation = [] {
        return QCoreApplication::translate("rucksack-lab", "Anteil der Läufe");
    };
    ASSERT_EQ(CurrentLanguage(), TLanguage::German);
    EXPECT_EQ(generation(), QStringLiteral("Anteil der Läufe"));
    {
        const TLanguageScope english(TLanguage::English);
        EXPECT_EQ(generation(), QStringLiteral("share of runs"));
        {
            // Scopes nest: when this one ends, the language returns to the English of the
            // enclosing scope, not to the initial German. They need a name, as an unnamed
            // temporary would end with its own statement.
            const TLanguageScope german(TLanguage::German);
            EXPECT_EQ(generation(), QStringLiteral("Anteil der Läufe"));
        }
        EXPECT_EQ(generation(), QStringLiteral("share of runs"));
    }
    EXPECT_EQ(CurrentLanguage(), TLanguage::German);
    EXPECT_EQ(generation(), QStringLiteral("Anteil der Läufe"));
}

}  // namespace

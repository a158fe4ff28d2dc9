/*
 * Picks German or English from a code or the environment and switches the application's
 * translations to it. The choice lives in current, a process-wide variable without a lock;
 * UseLanguage changes it together with the installed translator, and TLanguageScope saves and
 * restores it through UseLanguage.
 */
#include "lab/report/language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>
#include <string_view>

namespace {

TLanguage current = TLanguage::German;

// The one English translator of the process, made when first needed.
QTranslator& EnglishTranslator() {
    // The application is the parent and deletes the translator, so the pointer must not be used
    // after the application ends. If loading throws, the static stays unset and the next call
    // tries again.
    static QTranslator* const translator = [] {
        auto* made = new QTranslator(QCoreApplication::instance());
        if (!made->load(QStringLiteral(":/i18n/rucksack-lab_en.qm"))) {
            throw std::runtime_error("the English translation is not built into the program");
        }
        return made;
    }();
    return *translator;
}

bool IsEnglish(std::string_view locale) {
    // Matches "en", "en_GB" and "en.UTF-8" but not "eng". The size test comes first, so locale[2]
    // is read only when it exists.
    return locale.substr(0, 2) == "en" &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

std::string_view Value(const TEnvironment& environment, const char* name) {
    const char* value = environment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

TLanguage LanguageOfCode(const std::string& code) {
    if (code == "de") {
        return TLanguage::German;
    }
    if (code == "en") {
        return TLanguage::English;
    }
    throw std::invalid_argument("unknown language code: " + code);
}

const char* CodeOfLanguage(TLanguage language) {
    return language == TLanguage::English ? "en" : "de";
}

TLanguage LanguageOfEnvironment(const TEnvironment& environment) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Value(environment, name);
        // A variable set to the empty string counts as unset, and the next one is asked.
        if (!locale.empty()) {
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") {
        return TLanguage::German;
    }
    const std::string_view list = Value(environment, "LANGUAGE");
    if (!list.empty()) {
        // Only the first entry decides: LANG=de_DE with LANGUAGE=en:de gives English. A list that
        // starts with a colon falls back to the locale.
        const std::string_view first = list.substr(0, list.find(':'));
        if (!first.empty()) {
            return IsEnglish(first) ? TLanguage::English : TLanguage::German;
        }
    }
    return IsEnglish(locale) ? TLanguage::English : TLanguage::German;
}

void UseLanguage(TLanguage language) {
    if (language == current) {
        return;
    }
    if (language == TLanguage::English) {
        QCoreApplication::installTranslator(&EnglishTranslator());
    } else {
        QCoreApplication::removeTranslator(&EnglishTranslator());
    }
    // Set last: if loading the translation throws, current still names the language in use.
    current = language;
}

TLanguage CurrentLanguage() {
    return current;
}

TLanguageScope::TLanguageScope(TLanguage language) : previous_(current) {
    UseLanguage(language);
}

TLanguageScope::~TLanguageScope() {
    UseLanguage(previous_);
}

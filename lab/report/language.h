#pragma once

#include <cstdlib>
#include <functional>
#include <string>

// The two languages of the lab's messages and reports. German is the source text of every
// message; English comes from the translation built from translations/rucksack-lab_en.ts.
enum class TLanguage { German, English };

// "de" or "en"; any other code throws std::invalid_argument.
TLanguage LanguageOfCode(const std::string& code);
const char* CodeOfLanguage(TLanguage language);

// The language the environment's message locale asks for, read as gettext reads it: LC_ALL,
// then LC_MESSAGES, then LANG; LANGUAGE (a list such as "en:de") goes first unless the locale
// is C or POSIX. English for an English locale, German for everything else.
using TEnvironment = std::function<const char*(const char*)>;
TLanguage LanguageOfEnvironment(const TEnvironment& environment = std::getenv);

// Makes QCoreApplication::translate answer in the language from now on. Needs a
// QCoreApplication; call it from the thread that owns it.
void UseLanguage(TLanguage language);
TLanguage CurrentLanguage();

// The language for a while: the previous one comes back at the end of the scope.
class TLanguageScope {
  public:
    explicit TLanguageScope(TLanguage language);
    ~TLanguageScope();
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;

  private:
    TLanguage previous_;
};

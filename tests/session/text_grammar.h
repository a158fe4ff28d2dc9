#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>

// Texts a user might type into the window's fields, good and bad alike, drawn from a
// generator of the session's own so that the program's random source is left alone.
class TTextGrammar {
  public:
    explicit TTextGrammar(std::mt19937& rng) : rng_(rng) {}

    // Anything: blanks before and after, signs, decimal and "$" hexadecimal numbers at and
    // beyond the 32-bit limits, very long digit strings, letters, empty text.
    std::string AnyText();

    // Mostly small weights and values, so that selections fit and commands go through.
    std::string CellText();
    std::string CapacityText();
    // Mostly small populations so that a session stays quick, now and then 200, and the
    // whole range -5 to 205.
    std::string PopulationSizeText();
    // Rates -5 to 500 percent.
    std::string RateText();

  private:
    int Between(int low, int high);
    bool Chance(int percent) { return Between(0, 99) < percent; }
    template <std::size_t N>
    const char* Pick(const std::array<const char*, N>& texts) {
        return texts[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }
    std::string Digits(int count);
    std::string Body();

    std::mt19937& rng_;
};

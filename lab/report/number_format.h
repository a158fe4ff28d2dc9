#pragma once

#include <cstdint>
#include <string>

#include "lab/report/language.h"

// Numbers as a reader of the report's language writes them, whatever the process's locale:
// German "1.024" and "0,65", English "1,024" and "0.65". A negative number carries a minus
// sign (U+2212), infinity is "∞" and a missing number (NaN) a dash.

std::string FormatInteger(std::int64_t value, TLanguage language);
std::string FormatDecimal(double value, int decimals, TLanguage language);
// A share of 1 as a percentage: 0.655 → "65,5 %" (German) or "65.5%" (English); a missing
// share is the dash alone.
std::string FormatPercent(double share, int decimals, TLanguage language);
// As FormatDecimal with as few decimals (at most the given ones) as the value needs.
std::string FormatShortest(double value, int maxDecimals, TLanguage language);

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// How the lab writes numbers and texts into its files: the same on every machine and in every
// locale. Whole numbers in decimal; other numbers in the shortest form that reads back as the
// same double, with a dot; "inf" for infinity; an empty cell (JSON null) where a number is
// undefined (no runs to take a share of, no hit to take a median of).

std::string CsvNumber(double value);
std::string CsvInteger(std::int64_t value);

// A CSV cell for a text: quoted, with doubled quotes, when it holds a comma, a quote or a
// line end.
std::string CsvText(std::string_view text);

using TOrderedJson = nlohmann::ordered_json;

// A JSON text in one line; texts that are not UTF-8 are written with replacement characters.
std::string JsonLine(const TOrderedJson& value);

#pragma once

#include <string>
#include <vector>

// The names in study.xlsx, in the report's language (QCoreApplication::translate): a
// column's title by its name in the CSV file (the name itself for one not known here).
std::string ColumnTitle(const std::string& column);
// The titles of many columns at once, the translations looked up once.
std::vector<std::string> ColumnTitles(const std::vector<std::string>& columns);

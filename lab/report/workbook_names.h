#pragma once

#include <string>

// The names in study.xlsx, in the report's language (QCoreApplication::translate): a
// column's title by its name in the CSV file (the name itself for one not known here).
std::string ColumnTitle(const std::string& column);

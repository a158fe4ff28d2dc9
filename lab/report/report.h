#pragma once

#include <filesystem>
#include <string>

struct TReportOptions {
    std::string Language = "de";  // "de" or "en"
};

// Reads a study folder and writes plots/*.svg, plots/*.png and report.html into it.
// Throws std::runtime_error with a message naming the file on a missing or broken input.
// Needs a QGuiApplication (on any platform; offscreen will do).
void WriteReport(const std::filesystem::path& folder, const TReportOptions& options);

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

struct TReportOptions {
    std::string Language = "de";  // "de" or "en"
};

// A file of the study folder is missing or broken; the message names it.
class EReportInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a study folder and writes plots/*.svg, plots/*.png and report.html into it.
// Throws std::runtime_error with a message naming the file on a missing or broken input
// (EReportInput) and on a file it cannot write. Needs a QGuiApplication (on any platform;
// offscreen will do), and writes the report in the language asked whatever the process's.
void WriteReport(const std::filesystem::path& folder, const TReportOptions& options);

#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "lab/core/temporary_owner.h"
#include "lab/report/report_input.h"

struct TReportOptions {
    std::string Language = "de";  // "de" or "en"
    int Threads = 0;  // that draw and write the files, this one's included; 0: as many as
                      // there are pieces (a PNG file each, the workbook), up to the cores
};

// Reads a study folder and writes plots/*.svg, plots/*.png and report.html into it, all of
// them or none (TStagedFiles): on any failure the folder stays as it was.
// Throws EReportInput with a message naming the file on a missing or broken input, and
// EOutputError naming the file it cannot write (or a link in the place of report.html or
// plots, which it never writes through). Needs a QGuiApplication (on any platform;
// offscreen will do), and writes the report in the language asked whatever the process's.
// onLeftover is told of each leftover of a killed report that it removed from the folder.
void WriteReport(const std::filesystem::path& folder, const TReportOptions& options,
                 const std::function<void(const TLeftover&)>& onLeftover = {});

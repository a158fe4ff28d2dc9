#pragma once

#include <QByteArray>

#include <filesystem>
#include <map>
#include <string>

#include "lab/report/report_plots.h"
#include "lab/report/study.h"

// report.html: one file that a browser opens offline. The plots are inline (the SVG drawn for
// the files, the atlas with a layer that names the items of the point under the pointer), with
// the summary table, the settings, the command, a plain explanation beside each plot and
// relative links to the data files. Nothing refers to the network.
QByteArray ReportHtml(const TStudy& study, const TReportPlots& plots,
                      const std::map<std::string, QByteArray>& svgByName,
                      const std::filesystem::path& folder, TLanguage language);

// The command line as a shell would take it back: arguments quoted where needed.
std::string ShellCommand(const std::vector<std::string>& arguments);

// The name of item 1 to 10, as the window's pictures show it.
QString ItemName(int item);

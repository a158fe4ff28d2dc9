#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <map>
#include <string>

#include "lab/report/language.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"

// report.html: one file that a browser opens offline. The plots are inline (the SVG drawn for
// the files, the atlas with a layer that names the items of the point under the pointer), with
// the summary table, the settings, the command, a plain explanation beside each plot and
// relative links to the data files. Nothing refers to the network. The page's structure is
// here; its words beside the figures in figure_texts, its other parts in report_sections, its
// style and script in page/.
QByteArray ReportHtml(const TStudy& study, const TReportPlots& plots,
                      const std::map<std::string, QByteArray>& svgByName,
                      const std::filesystem::path& folder, TLanguage language);

// The same in two steps, so that the page is made while its plots are drawn: the page with a
// mark in the place of each plot's drawing, then the page (UTF-8) with the SVG files'
// drawings (svgByName: each plot's SVG document by its name) in their places.
QString PageWithoutPlots(const TStudy& study, const TReportPlots& plots,
                         const std::filesystem::path& folder, TLanguage language);
QByteArray PageWithPlots(const QString& page, const std::map<std::string, QByteArray>& svgByName);

#include "lab/report/report.h"

#include <map>
#include <regex>
#include <system_error>

#include "lab/report/html_report.h"
#include "lab/report/language.h"
#include "lab/report/plot_output.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"

namespace {

// The plots of an earlier report of the folder (which may have had more atlases); nothing
// else in the folder is touched.
void RemoveOldPlots(const std::filesystem::path& plotFolder) {
    static const std::regex plotName(R"((convergence|ecdf|hit-rate|atlas(-[0-9]+)?)\.(svg|png))");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(plotFolder, error)) {
        if (entry.is_regular_file() &&
            std::regex_match(entry.path().filename().string(), plotName)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace

void WriteReport(const std::filesystem::path& folder, const TReportOptions& options) {
    const TLanguage language = LanguageOfCode(options.Language);
    const TLanguageScope scope(language);
    const TStudy study = ReadStudy(folder);
    const TReportPlots plots = MakePlots(study, language);

    const std::filesystem::path plotFolder = folder / "plots";
    std::error_code error;
    std::filesystem::create_directories(plotFolder, error);
    RemoveOldPlots(plotFolder);
    std::map<std::string, QByteArray> svgs;
    svgs["convergence"] = WritePlotFiles(*plots.Convergence, plotFolder, "convergence", PngScale);
    svgs["ecdf"] = WritePlotFiles(*plots.Ecdf, plotFolder, "ecdf", PngScale);
    svgs["hit-rate"] = WritePlotFiles(*plots.HitRate, plotFolder, "hit-rate", PngScale);
    for (const TAtlasFigure& atlas : plots.Atlases) {
        svgs[atlas.Name] = WritePlotFiles(*atlas.Plot, plotFolder, atlas.Name, PngScale);
    }
    WriteFile(folder / "report.html", ReportHtml(study, plots, svgs, folder, language));
}

#include "lab/report/report.h"

#include <map>
#include <system_error>

#include "lab/report/html_report.h"
#include "lab/report/language.h"
#include "lab/report/plot_output.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"

void WriteReport(const std::filesystem::path& folder, const TReportOptions& options) {
    const TLanguage language = LanguageOfCode(options.Language);
    const TLanguageScope scope(language);
    const TStudy study = ReadStudy(folder);
    const TReportPlots plots = MakePlots(study, language);

    const std::filesystem::path plotFolder = folder / "plots";
    std::error_code error;
    std::filesystem::create_directories(plotFolder, error);
    std::map<std::string, QByteArray> svgs;
    svgs["convergence"] = WritePlotFiles(*plots.Convergence, plotFolder, "convergence", PngScale);
    svgs["ecdf"] = WritePlotFiles(*plots.Ecdf, plotFolder, "ecdf", PngScale);
    svgs["hit-rate"] = WritePlotFiles(*plots.HitRate, plotFolder, "hit-rate", PngScale);
    for (const TAtlasFigure& atlas : plots.Atlases) {
        svgs[atlas.Name] = WritePlotFiles(*atlas.Plot, plotFolder, atlas.Name, PngScale);
    }
    WriteFile(folder / "report.html", ReportHtml(study, plots, svgs, folder, language));
}

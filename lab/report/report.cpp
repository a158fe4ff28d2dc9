#include "lab/report/report.h"

#include <algorithm>
#include <map>
#include <regex>
#include <system_error>
#include <thread>

#include "lab/core/staged_files.h"
#include "lab/core/study_files.h"
#include "lab/report/html_report.h"
#include "lab/report/language.h"
#include "lab/report/plot_output.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"
#include "lab/report/workbook.h"

namespace {

// The plots of an earlier report of the folder (which may have had more atlases), to be
// removed with the new report in place; nothing else in the folder is touched.
std::vector<std::filesystem::path> OldPlots(const std::filesystem::path& folder) {
    static const std::regex plotName(
        R"((effects|wall|(convergence|ecdf|hit-rate|atlas)(-[0-9]+)?|(ecdf|hit-rate)-0\.[0-9]+)\.(svg|png))");
    std::vector<std::filesystem::path> old;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder / "plots", error))) {
        return old;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder / "plots", error)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, plotName)) {
            old.push_back(std::filesystem::path("plots") / name);
        }
    }
    return old;
}

// One thread per picture, as many as there are cores.
int DefaultReportThreads(const TReportPlots& plots) {
    const auto pictures = static_cast<unsigned>(4 + 3 * plots.More.size() + (plots.Wall ? 1 : 0) +
                                                plots.Atlases.size() + 2 * plots.Targets.size());
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, pictures));
}

}  // namespace

void WriteReport(const std::filesystem::path& folder, const TReportOptions& options,
                 const std::function<void(const TLeftover&)>& onLeftover) {
    const TLanguage language = LanguageOfCode(options.Language);
    const TLanguageScope scope(language);
    CheckStudyFiles(folder);
    const TStudy study = ReadStudy(folder);
    TStagedFiles files(folder, {"report.html", "plots", WorkbookName});
    if (onLeftover) {
        for (const TLeftover& leftover : files.Leftovers()) {
            onLeftover(leftover);
        }
    }
    const TReportPlots plots = MakePlots(study, language);

    // The pictures are drawn here one after the other and written on threads of their own.
    TPngWriters pngs(options.Threads > 0 ? options.Threads : DefaultReportThreads(plots));
    std::map<std::string, QByteArray> svgs;
    if (plots.Effects) {
        svgs["effects"] = WritePlotFiles(*plots.Effects, files, pngs, "effects", PngScale);
    }
    svgs["convergence"] = WritePlotFiles(*plots.Convergence, files, pngs, "convergence", PngScale);
    svgs["ecdf"] = WritePlotFiles(*plots.Ecdf, files, pngs, "ecdf", PngScale);
    svgs["hit-rate"] = WritePlotFiles(*plots.HitRate, files, pngs, "hit-rate", PngScale);
    for (std::size_t i = 0; i < plots.More.size(); ++i) {
        const TPanelFigures& part = plots.More[i];
        for (const auto& [name, plot] :
             {std::pair<const char*, const TPlot*>{"convergence", part.Convergence.get()},
              {"ecdf", part.Ecdf.get()},
              {"hit-rate", part.HitRate.get()}}) {
            const std::string file = PartName(name, i + 1);
            svgs[file] = WritePlotFiles(*plot, files, pngs, file, PngScale);
        }
    }
    for (const TTargetPlots& target : plots.Targets) {
        const std::string ecdf = "ecdf-" + target.Text, rate = "hit-rate-" + target.Text;
        svgs[ecdf] = WritePlotFiles(*target.Ecdf, files, pngs, ecdf, PngScale);
        svgs[rate] = WritePlotFiles(*target.HitRate, files, pngs, rate, PngScale);
    }
    if (plots.Wall) {
        svgs["wall"] = WritePlotFiles(*plots.Wall, files, pngs, "wall", PngScale);
    }
    for (const TAtlasFigure& atlas : plots.Atlases) {
        svgs[atlas.Name] = WritePlotFiles(*atlas.Plot, files, pngs, atlas.Name, PngScale);
    }
    pngs.Wait();
    // The workbook after the pictures, on this thread alone (its library may say more on
    // standard error, which is silenced while it writes the file).
    const std::filesystem::path workbook = files.Temporary(WorkbookName);
    WriteWorkbook(folder, study, workbook, files.Target(WorkbookName));
    files.Add(WorkbookName);
    const QByteArray html = ReportHtml(study, plots, svgs, folder, language);
    files.Write("report.html",
                std::string_view(html.constData(), static_cast<std::size_t>(html.size())));
    files.Commit(OldPlots(folder));
}

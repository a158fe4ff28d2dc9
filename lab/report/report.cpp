#include "lab/report/report.h"

#include <algorithm>
#include <future>
#include <map>
#include <regex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "lab/core/staged_files.h"
#include "lab/core/study_files.h"
#include "lab/report/html_report.h"
#include "lab/report/language.h"
#include "lab/report/plot_output.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"
#include "lab/report/study_json.h"
#include "lab/report/workbook.h"
#include "lab/report/workers.h"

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

// The pictures in the page's order, by the names of their files.
std::vector<std::pair<std::string, const TPlot*>> Pictures(const TReportPlots& plots) {
    std::vector<std::pair<std::string, const TPlot*>> pictures;
    if (plots.Effects) {
        pictures.emplace_back("effects", plots.Effects.get());
    }
    pictures.emplace_back("convergence", plots.Convergence.get());
    pictures.emplace_back("ecdf", plots.Ecdf.get());
    pictures.emplace_back("hit-rate", plots.HitRate.get());
    for (std::size_t i = 0; i < plots.More.size(); ++i) {
        const TPanelFigures& part = plots.More[i];
        pictures.emplace_back(PartName("convergence", i + 1), part.Convergence.get());
        pictures.emplace_back(PartName("ecdf", i + 1), part.Ecdf.get());
        pictures.emplace_back(PartName("hit-rate", i + 1), part.HitRate.get());
    }
    for (const TTargetPlots& target : plots.Targets) {
        pictures.emplace_back("ecdf-" + target.Text, target.Ecdf.get());
        pictures.emplace_back("hit-rate-" + target.Text, target.HitRate.get());
    }
    if (plots.Wall) {
        pictures.emplace_back("wall", plots.Wall.get());
    }
    for (const TAtlasFigure& atlas : plots.Atlases) {
        pictures.emplace_back(atlas.Name, atlas.Plot.get());
    }
    return pictures;
}

// The bands of rows an atlas's PNG is drawn in on several threads.
constexpr int AtlasBands = 8;

bool IsAtlas(const std::string& picture) {
    return picture.rfind("atlas", 0) == 0;
}

// A thread for each picture file, one for the workbook and this one for the page, as many as
// there are cores (the workers start a thread only for a piece given).
int DefaultReportThreads() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

}  // namespace

void WriteReport(const std::filesystem::path& folder, const TReportOptions& options,
                 const std::function<void(const TLeftover&)>& onLeftover) {
    const TLanguage language = LanguageOfCode(options.Language);
    const TLanguageScope scope(language);
    CheckStudyFiles(folder);
    const TMeta meta = ReadMeta(folder / "meta.json");
    TStagedFiles files(folder, {"report.html", "plots", WorkbookName});
    if (onLeftover) {
        for (const TLeftover& leftover : files.Leftovers()) {
            onLeftover(leftover);
        }
    }
    const int threads = options.Threads > 0 ? options.Threads : DefaultReportThreads();
    // The workbook, the longest piece, begins as soon as meta.json is read, beside the reading
    // of the other files: it waits for the tables of instance.json only for its last sheet,
    // and fills its sheets on threads of their own. On one thread it follows the reading. What the
    // pieces use is declared before the workers, which wait at their end for the pieces begun.
    TStudy study;
    TReportPlots plots;
    std::promise<void> read;
    const auto writeWorkbook =
        [&folder, &meta, &study, threads, studyRead = read.get_future().share(),
         file = files.Temporary(WorkbookName), shown = files.Target(WorkbookName)] {
            const auto instances = [&]() -> const std::vector<TInstance>& {
                studyRead.get();
                return study.Instances;
            };
            TWorkbookOptions workbook;
            workbook.Threads = threads;
            WriteWorkbook(folder, meta, instances, file, shown, workbook);
        };
    TWorkers workers(threads);
    if (threads > 1) {
        workers.Run(writeWorkbook);
    }
    try {
        // Its files on a thread each, the three longest at once, besides the workbook's.
        study = ReadStudy(folder, meta, std::max(threads - 1, 1));
    } catch (...) {
        read.set_exception(std::current_exception());
        throw;
    }
    read.set_value();
    if (threads == 1) {
        workers.Run(writeWorkbook);
    }
    plots = MakePlots(study, language);
    const auto pictures = Pictures(plots);

    // Each picture drawn as PNG and as SVG, a piece each, the atlases first (they take
    // longest); meanwhile this thread makes the page, then takes pieces too. The page gets
    // the SVG drawings in their places at the end and goes in place after its pictures.
    std::vector<QByteArray> svgs(pictures.size());
    std::vector<std::filesystem::path> pngs, svgFiles;
    for (const auto& [name, plot] : pictures) {
        pngs.emplace_back("plots/" + name + ".png");
        svgFiles.emplace_back("plots/" + name + ".svg");
    }
    for (const bool atlases : {true, false}) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (IsAtlas(pictures[i].first) != atlases) {
                continue;
            }
            // An atlas's thousand points are drawn in bands beside each other.
            const int bands = atlases ? std::min(threads, AtlasBands) : 1;
            workers.Run([plot = pictures[i].second, file = files.Temporary(pngs[i]),
                         shown = files.Target(pngs[i]),
                         bands] { WritePlotPng(*plot, PngScale, file, shown, bands); });
            workers.Run([&files, &svgs, &svgFiles, plot = pictures[i].second, i] {
                svgs[i] = WritePlotSvg(*plot, files, svgFiles[i]);
            });
        }
    }
    const QString page = PageWithoutPlots(study, plots, folder, language);
    workers.Wait();
    std::map<std::string, QByteArray> svgByName;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        svgByName.emplace(pictures[i].first, std::move(svgs[i]));
    }
    const QByteArray html = PageWithPlots(page, svgByName);
    files.Prepare("report.html",
                  std::string_view(html.constData(), static_cast<std::size_t>(html.size())));
    for (const std::filesystem::path& svg : svgFiles) {
        files.Add(svg);
    }
    for (const std::filesystem::path& png : pngs) {
        files.Add(png);
    }
    files.Add(WorkbookName);
    files.Add("report.html");
    files.Commit(OldPlots(folder));
}

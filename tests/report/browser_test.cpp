// The report as a reader meets it: opened from its folder in a real browser (headless
// Chromium), without network.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <cmath>

#include "lab/report/plot.h"
#include "lab/report/report.h"
#include "study_fixture.h"

namespace {

// Runs headless Chromium on a page of the folder; its standard output.
QByteArray Chromium(const QTemporaryDir& dir, const QString& page, const QStringList& arguments) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    EXPECT_FALSE(chromium.isEmpty()) << "chromium is not installed (scripts/deps.sh test)";
    QProcess process;
    process.setWorkingDirectory(dir.path());
    QStringList options{
        QStringLiteral("--headless"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile"))};
    // Chromium refuses to start as root with its sandbox; a user's run keeps it.
    if (geteuid() == 0) {
        options << QStringLiteral("--no-sandbox");
    }
    process.start(chromium, options + arguments +
                                QStringList{QStringLiteral("file://") + dir.filePath(page)});
    EXPECT_TRUE(process.waitForFinished(120000)) << "chromium did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

double Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

std::size_t PixelsNear(const QImage& image, QColor colour) {
    std::size_t count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += Distance(image.pixelColor(x, y), colour) < 30 ? 1u : 0u;
        }
    }
    return count;
}

TEST(ReportInBrowser, EveryPictureHasASizeAndTheScreenshotShowsThePlots) {
    QTemporaryDir dir;
    WriteFixtureStudy(std::filesystem::path(dir.path().toStdString()), {});
    WriteReport(std::filesystem::path(dir.path().toStdString()), {});

    // A copy of the page with a check at its end that measures every picture after layout.
    QFile report(dir.filePath(QStringLiteral("report.html")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(report.readAll());
    page.replace(QStringLiteral("</body>"),
                 QStringLiteral("<script>{const boxes = [...document.querySelectorAll('img, svg')]"
                                ".map(e => e.getBoundingClientRect());"
                                "document.body.dataset.pictures = boxes.length;"
                                "document.body.dataset.empty = boxes.filter(b => !(b.width > 0 && "
                                "b.height > 0)).length;}</script></body>"));
    QFile check(dir.filePath(QStringLiteral("check.html")));
    ASSERT_TRUE(check.open(QIODevice::WriteOnly));
    check.write(page.toUtf8());
    check.close();
    const QString dom = QString::fromUtf8(
        Chromium(dir, QStringLiteral("check.html"), {QStringLiteral("--dump-dom")}));
    const QRegularExpression pictures(QStringLiteral("data-pictures=\"(\\d+)\""));
    const QRegularExpression empty(QStringLiteral("data-empty=\"(\\d+)\""));
    ASSERT_TRUE(pictures.match(dom).hasMatch()) << dom.left(2000).toStdString();
    // The effects view, convergence, ECDF, hit rate and the atlas.
    EXPECT_EQ(pictures.match(dom).captured(1), QStringLiteral("5"));
    EXPECT_EQ(empty.match(dom).captured(1), QStringLiteral("0"));

    // The report itself, as a reader's window shows it.
    Chromium(dir, QStringLiteral("report.html"),
             {QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=1280,5600"),
              QStringLiteral("--screenshot=") + dir.filePath(QStringLiteral("shot.png"))});
    const QImage shot(dir.filePath(QStringLiteral("shot.png")));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1280, 5600));
    // The curves and points in blue, the atlas's rings and the blind guess's diamonds in
    // vermillion, the best so far in orange, the most visited selections in dark blue.
    // (The three populations share one convergence panel, one of its curves blue.)
    EXPECT_GT(PixelsNear(shot, palette::Blue), 1000u);
    EXPECT_GT(PixelsNear(shot, palette::Vermillion), 200u);
    EXPECT_GT(PixelsNear(shot, palette::Orange), 500u);
    EXPECT_GT(PixelsNear(shot, QColor(8, 48, 107)), 500u);
}

}  // namespace

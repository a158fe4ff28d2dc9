/*
 * Looks up text measures in a cache of its own for each thread and asks Qt only for what is not
 * there yet. Both public functions first find the font's entry, then fill in the missing width or
 * heights.
 */
#include "lab/report/text_measures.h"

#include <QFontMetricsF>
#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Few fonts and a few thousand texts at most per report; the kept measures are dropped when
// a process's many reports have made more.
constexpr std::size_t MostFonts = 64;
// Counted for each font, not over all of them.
constexpr qsizetype MostTexts = 20000;

struct TFontMeasures {
    QString Key;
    std::optional<TFontHeights> Heights;
    QHash<QString, double> Widths;
};

class TMeasures {
  public:
    // The reference points into fonts_, so it is good only until the next call on the same thread,
    // which may clear or move the entries.
    TFontMeasures& Of(const QFont& font, const QPaintDevice* device) {
        QString key = font.key();
        if (device != nullptr) {
            key += QStringLiteral("@%1:%2").arg(device->devType()).arg(device->logicalDpiY());
        }
        for (TFontMeasures& measures : fonts_) {
            if (measures.Key == key) {
                return measures;
            }
        }
        // Dropping everything costs only repeated measuring, as each entry can be made anew.
        if (fonts_.size() == MostFonts) {
            fonts_.clear();
        }
        return fonts_.emplace_back(TFontMeasures{std::move(key), std::nullopt, {}});
    }

  private:
    std::vector<TFontMeasures> fonts_;  // few: looked through in turn
};

TFontMeasures& MeasuresOf(const QFont& font, const QPaintDevice* device) {
    // One per thread, so no lock is needed.
    thread_local TMeasures measures;
    return measures.Of(font, device);
}

}  // namespace

double MeasuredWidth(const QFont& font, const QPaintDevice* device, const QString& text) {
    TFontMeasures& measures = MeasuresOf(font, device);
    if (const auto known = measures.Widths.constFind(text); known != measures.Widths.cend()) {
        return *known;
    }
    if (measures.Widths.size() >= MostTexts) {
        measures.Widths.clear();
    }
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    measures.Widths.insert(text, width);
    return width;
}

TFontHeights MeasuredHeights(const QFont& font, const QPaintDevice* device) {
    TFontMeasures& measures = MeasuresOf(font, device);
    // Ascent and descent do not depend on the text, so one pair per font is enough.
    if (!measures.Heights) {
        const QFontMetricsF metrics(font);
        measures.Heights = TFontHeights{metrics.ascent(), metrics.descent()};
    }
    return *measures.Heights;
}

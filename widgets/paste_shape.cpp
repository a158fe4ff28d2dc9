/*
 * Decides how a pasted block lands in a grid: as it is, turned, or not at all. PlanPaste tries
 * these in that order, so a block that fits is never turned. A refusal carries a message and no
 * rows.
 */
#include "widgets/paste_shape.h"

#include <algorithm>

namespace {

// The lab's tables and a spreadsheet's two columns: one line per item, weight then value.
constexpr int FewestItemLines = 3;
constexpr int MostItemLines = 10;

// Lines may differ in length, so the longest one counts; a block without lines has width 0.
qsizetype Width(const TCellRows& block) {
    qsizetype width = 0;
    for (const QStringList& line : block) {
        width = std::max(width, line.size());
    }
    return width;
}

// The room is counted from the paste position: 10 columns pasted at column 7 leave 3.
bool Fits(qsizetype height, qsizetype width, int column, int row, int columns, int rows) {
    return height <= rows - row && width <= columns - column;
}

bool ItemLines(const TCellRows& block) {
    return block.size() >= FewestItemLines && block.size() <= MostItemLines &&
           std::all_of(block.begin(), block.end(),
                       [](const QStringList& line) { return line.size() == 2; });
}

// Reads two cells of each line, which ItemLines has checked: (5,10), (3,4), (2,7) become 5,3,2 and
// 10,4,7.
TCellRows Turned(const TCellRows& block) {
    TCellRows turned(2);
    for (const QStringList& line : block) {
        turned[0].append(line[0]);
        turned[1].append(line[1]);
    }
    return turned;
}

QString Counted(qsizetype count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

}  // namespace

TPastePlan PlanPaste(const TCellRows& block, int column, int row, int columns, int rows) {
    const qsizetype height = block.size();
    const qsizetype width = Width(block);
    if (Fits(height, width, column, row, columns, rows)) {
        return {block, std::nullopt};
    }
    if (ItemLines(block) && column == 0 && Fits(2, height, column, row, columns, rows)) {
        return {Turned(block), std::nullopt};
    }
    return {{},
            QStringLiteral("Der eingefügte Block passt nicht in die Tabelle: %1 × %2 ab Spalte "
                           "%3, Zeile %4")
                .arg(Counted(height, "Zeile", "Zeilen"), Counted(width, "Spalte", "Spalten"))
                .arg(column + 1)
                .arg(row + 1)};
}

/*
 * Rows of a study are sent through their column descriptions into CSV or JSON and back, to show
 * that nothing is lost on the way. The same descriptions serve writer and reader, and ReadAll
 * gathers the rows for the tests. Further tests cover files with older, reordered or additional
 * columns, and the exact kind and place reported for input that does not fit. The last one checks
 * the layout version recorded in the meta data and how an unknown version is named.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "lab/core/study_meta.h"
#include "lab/core/study_schema.h"

namespace {

// An ECsvInput thrown while reading passes through to the caller, and the rows read before it are
// lost with the local vector.
template <class Row>
std::vector<Row> ReadAll(const std::string& text, const TColumns<Row>& columns) {
    std::istringstream in(text);
    TCsvRows<Row> rows(in, columns);
    std::vector<Row> read;
    // Starts zeroed and is used again for each row. A field whose column the file lacks therefore
    // keeps its starting value, on which the test of the older summary relies.
    Row row{};
    while (rows.Next(row)) {
        read.push_back(row);
    }
    return read;
}

// The values sit at the edges on purpose: the start state is the largest 32-bit number, the final
// best is negative, and the hit may be missing.
TRunRow RunRow(std::string table, std::optional<std::int64_t> hit) {
    auto row = RowOfSetting<TRunRow>({std::move(table), 20, 50, 5, 70});
    row.Run = 3;
    row.StartState = 4294967295;
    row.Optimum = 40;
    row.HitGeneration = hit;
    row.BestSoFar = 35;
    row.FinalBest = -1;
    return row;
}

// The setting is compared through the base class and the rest field by field, so a field added to
// TRunRow goes unchecked until it is added here too.
void ExpectSame(const TRunRow& a, const TRunRow& b) {
    EXPECT_EQ(static_cast<const TStudySetting&>(a), static_cast<const TStudySetting&>(b));
    EXPECT_EQ(a.Run, b.Run);
    EXPECT_EQ(a.StartState, b.StartState);
    EXPECT_EQ(a.Optimum, b.Optimum);
    EXPECT_EQ(a.HitGeneration, b.HitGeneration);
    EXPECT_EQ(a.BestSoFar, b.BestSoFar);
    EXPECT_EQ(a.FinalBest, b.FinalBest);
}

TEST(StudySchema, ReadsBackWhatItWritesInCsvAndJson) {
    // These names need care in CSV: a separator, quotes, a line break inside a cell, and an empty
    // cell that is still a name. Among the hits, generation 0 must stay distinct from no hit.
    for (const std::string table : {"default", "a,b", "say \"x\"", "two\nlines", ""}) {
        for (const std::optional<std::int64_t> hit :
             {std::optional<std::int64_t>(0), std::optional<std::int64_t>(),
              std::optional<std::int64_t>(12)}) {
            SCOPED_TRACE(table);
            const TRunRow row = RunRow(table, hit);
            // The row is written twice and the second copy compared, which shows that the reader
            // finds the start of the next record even after a quoted line break.
            const std::string text =
                CsvHeader(RunColumns()) + CsvRow(RunColumns(), row) + CsvRow(RunColumns(), row);
            const auto read = ReadAll(text, RunColumns());
            ASSERT_EQ(read.size(), 2u);
            ExpectSame(read[1], row);
            ExpectSame(ReadJsonRow(RunColumns(),
                                   nlohmann::json::parse(JsonLine(JsonRow(RunColumns(), row)))),
                       row);
        }
    }
}

TEST(StudySchema, KeepsNumbersThatAreNoNumberOrInfinite) {
    TSummaryRow row{{"t", 1, 2, 3, 4}, {}};
    row.HitRate = 0.1 + 0.2;
    row.HitGenerationQ25 = std::numeric_limits<double>::quiet_NaN();
    row.ErtEvaluations = std::numeric_limits<double>::infinity();
    const std::string line = CsvRow(SummaryColumns(), row);
    // NaN becomes an empty cell and infinity becomes inf. The sum 0.1 + 0.2 needs all seventeen
    // digits, since 0.3 would read back as a different double.
    EXPECT_EQ(line, "t,1,2,3,4,0,0,0.30000000000000004,0,0,0,,0,0,inf,0,0,0,0,0,0,0,0,0\n");
    const auto read = ReadAll(CsvHeader(SummaryColumns()) + line, SummaryColumns());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].HitRate, row.HitRate);
    EXPECT_TRUE(std::isnan(read[0].HitGenerationQ25));
    EXPECT_EQ(read[0].ErtEvaluations, row.ErtEvaluations);
}

TEST(StudySchema, ReadsASummaryWrittenBeforeItsLaterColumns) {
    // The header of a summary.csv from before the figures over all runs.
    const std::string older =
        "table,capacity,population,mutation,crossover,runs,hits,hit_rate,hit_rate_low,"
        "hit_rate_high,mean_gap,hit_generation_q25,hit_generation_median,hit_generation_q75,"
        "ert_evaluations,blind_guess_chance,generations,optimal_selections\n"
        "t,1,2,3,4,10,5,0.5,0.2,0.8,0.1,1,2,3,40,0.9,7,2\n";
    const auto read = ReadAll(older, SummaryColumns());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Hits, 5);
    EXPECT_EQ(read[0].OptimalSelections, 2);
    EXPECT_EQ(read[0].EvaluationsPerRun, 0);  // left as the row starts
    // A column that was always there stays required.
    EXPECT_THROW(ReadAll(std::string("table,capacity\nt,1\n"), SummaryColumns()), ECsvInput);
}

TEST(StudySchema, ReadsColumnsByNameInAnyOrderBesideOthers) {
    // The columns stand in reverse order with an unknown one among them, and the blank line at the
    // end must not count as a row.
    const auto read = ReadAll(std::string("visits,extra,crossover,selection,mutation,population,"
                                          "capacity,table\n"
                                          "17,x,90,1023,5,40,25,\"r,3\"\n\n"),
                              VisitColumns());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(static_cast<const TStudySetting&>(read[0]), (TStudySetting{"r,3", 25, 40, 5, 90}));
    EXPECT_EQ(read[0].Selection, 1023);
    EXPECT_EQ(read[0].Visits, 17);
}

TEST(StudySchema, RefusesWhatTheColumnsDoNotHold) {
    using EKind = ECsvInput::EKind;
    const std::string header = CsvHeader(GenerationColumns());
    struct TCase {
        std::string Text;
        EKind Kind;
        std::int64_t Line;
        std::string Column, Cell;
    };
    for (const TCase& c : {
             TCase{"", EKind::NoHeader, 0, "", ""},
             TCase{"table,capacity\n", EKind::MissingColumn, 0, "population", ""},
             TCase{header + "t,1,2,3,4,0,0,5,5,0.5,1\n", EKind::FieldCount, 2, "", ""},
             TCase{header + "t,1,2,3,4,0,x,5,5,0.5,1,1\n", EKind::NotInteger, 2, "generation", "x"},
             TCase{header + "t,1,2,3,4,0,1,5,5,0.5,1,1\nt,1,2,3,4,0,1,5,5,0;5,1,1\n",
                   EKind::NotNumber, 3, "mean_fitness", "0;5"},
             TCase{header + "t,1,2,3,4,0,1,5,5,0.5,1,2\n", EKind::NotFlag, 2, "holds_optimum", "2"},
             TCase{header + "\"t,1,2,3,4,0,1,5,5,0.5,1,1\n", EKind::OpenQuote, 2, "", ""},
         }) {
        SCOPED_TRACE(c.Text);
        try {
            ReadAll(c.Text, GenerationColumns());
            // Reached only if the text was accepted. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const ECsvInput& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Line, c.Line);
            EXPECT_EQ(error.Column, c.Column);
            EXPECT_EQ(error.Text, c.Cell);
        }
    }
}

TEST(StudySchema, NamesItsLayoutInTheMetaData) {
    const TOrderedJson meta = StudyMeta(TStudyPlan{}, {"rucksack-lab"}, "then", 1);
    EXPECT_EQ(meta.at("schema_version"), 1);
    // Writing out and parsing again turns the ordered JSON into the plain kind that a reader of
    // meta.json holds. Both version 1 and a missing version give no complaint.
    EXPECT_EQ(UnknownSchemaVersion(nlohmann::json::parse(meta.dump())), std::nullopt);
    EXPECT_EQ(UnknownSchemaVersion(nlohmann::json{{"program", "rucksack-lab"}}), std::nullopt);
    EXPECT_EQ(UnknownSchemaVersion(nlohmann::json{{"schema_version", 2}}), "2");
    // An unknown version comes back as JSON text, so the string "1" keeps its quotes and can be
    // told from the number 1, which is accepted.
    EXPECT_EQ(UnknownSchemaVersion(nlohmann::json{{"schema_version", "1"}}), "\"1\"");
    EXPECT_EQ(UnknownSchemaVersion(nlohmann::json{{"schema_version", 1.5}}), "1.5");
}

}  // namespace

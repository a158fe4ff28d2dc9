// study.xlsx of the fixture's study: the same parts on any threads, with its sheets' rows in
// memory or in files, in zip64 or not; a file longer than a sheet; a failure to write it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "lab/core/output_file.h"
#include "lab/report/study.h"
#include "lab/report/study_json.h"
#include "lab/report/workbook.h"
#include "study_fixture.h"
#include "zip_entries.h"

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

// The fixture's study and its workbook written to file with the options.
class WorkbookOfFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFixtureStudy(Folder(dir_), TFixtureOptions{});
        study_ = ReadStudy(Folder(dir_));
    }
    void Write(const std::filesystem::path& file, const TWorkbookOptions& options,
               const std::filesystem::path& shownAs = "studie/study.xlsx") {
        WriteWorkbook(
            Folder(dir_), ReadMeta(Folder(dir_) / "meta.json"),
            [this]() -> const std::vector<TInstance>& { return study_.Instances; }, file, shownAs,
            options);
    }
    QTemporaryDir dir_, out_;
    TStudy study_;
};

TEST_F(WorkbookOfFixture, SamePartsOnAnyThreadsInMemoryOrInFilesAndInZip64) {
    TWorkbookOptions plain;
    TWorkbookOptions threads;
    threads.Threads = 3;
    TWorkbookOptions spilled;  // every sheet's rows deflated as they come, through a file
    spilled.Threads = 3;
    spilled.Limits.InMemory = 1;
    TWorkbookOptions wide;  // every size and offset in the zip64 fields
    wide.Threads = 2;
    wide.Limits.Zip64From = 0;
    Write(Folder(out_) / "plain.xlsx", plain);
    Write(Folder(out_) / "threads.xlsx", threads);
    Write(Folder(out_) / "spilled.xlsx", spilled);
    Write(Folder(out_) / "wide.xlsx", wide);
    EXPECT_EQ(Listing(Folder(out_)),
              (std::set<std::string>{"plain.xlsx", "threads.xlsx", "spilled.xlsx", "wide.xlsx"}));

    const auto parts = ZipEntries(Folder(out_) / "plain.xlsx");
    std::vector<std::string> names;
    for (const auto& [name, text] : parts) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "[Content_Types].xml", "_rels/.rels", "xl/_rels/workbook.xml.rels",
                         "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                         "xl/worksheets/sheet3.xml", "xl/worksheets/sheet4.xml", "xl/workbook.xml",
                         "xl/theme/theme1.xml", "xl/styles.xml", "docProps/core.xml",
                         "docProps/app.xml"}));
    EXPECT_EQ(Bytes(Folder(out_) / "threads.xlsx"), Bytes(Folder(out_) / "plain.xlsx"));
    EXPECT_EQ(ZipEntries(Folder(out_) / "spilled.xlsx"), parts);
    EXPECT_EQ(ZipEntries(Folder(out_) / "wide.xlsx"), parts);
    EXPECT_GT(Bytes(Folder(out_) / "wide.xlsx").size(), Bytes(Folder(out_) / "plain.xlsx").size());
    // A reader of its own opens every entry of both, and finds every CRC-32 right.
    for (const char* name : {"plain.xlsx", "spilled.xlsx", "wide.xlsx"}) {
        const std::string check =
            "python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
            "sys.exit(z.testzip() is not None or len(z.namelist()) != 12)' " +
            (Folder(out_) / name).string();
        EXPECT_EQ(std::system(check.c_str()), 0) << name;
    }
}

// With sheets of 20 rows: runs.csv (60 rows) goes on over four, generations.csv (93 rows) is
// more than four hold and is left out; the first sheet's notes say so.
TEST_F(WorkbookOfFixture, AFileLongerThanASheetGoesOnOverFurtherSheets) {
    TWorkbookOptions options;
    options.Threads = 2;
    options.Limits.SheetRows = 20;
    const std::filesystem::path file = Folder(out_) / "study.xlsx";
    Write(file, options);
    const std::string book = ZipEntry(file, "xl/workbook.xml");
    std::vector<std::string> sheets;
    const std::regex name("<sheet name=\"([^\"]*)\"");
    for (auto found = std::sregex_iterator(book.begin(), book.end(), name);
         found != std::sregex_iterator(); ++found) {
        sheets.push_back((*found)[1]);
    }
    EXPECT_EQ(sheets, (std::vector<std::string>{"Zusammenfassung", "Läufe", "Läufe 2", "Läufe 3",
                                                "Läufe 4", "Einstellungen"}));
    // Each of the runs' sheets starts with the header; their rows are the file's 60.
    int rows = 0;
    for (int sheet = 2; sheet <= 5; ++sheet) {
        const std::string xml =
            ZipEntry(file, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
        EXPECT_NE(xml.find("<row r=\"1\"><c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>Tabelle"),
                  std::string::npos);
        for (std::size_t at = xml.find("<row r="); at != std::string::npos;
             at = xml.find("<row r=", at + 1)) {
            ++rows;
        }
        --rows;  // the header's
    }
    EXPECT_EQ(rows, 60);
    const std::string first = ZipEntry(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(first.find("runs.csv steht auf den Blättern „Läufe“ bis „Läufe 4“."),
              std::string::npos);
    EXPECT_NE(first.find("generations.csv hat mehr Zeilen, als 4 Blätter fassen, und steht nur "
                         "in der Datei selbst."),
              std::string::npos);
}

TEST_F(WorkbookOfFixture, AFailureNamesTheFileWithTheReasonAndLeavesNothingBehind) {
    // A file in the way is kept as it was.
    const std::filesystem::path file = Folder(out_) / "study.xlsx";
    std::ofstream(file) << "mine";
    try {
        Write(file, {});
        FAIL() << "written over a file";
    } catch (const EOutputError& error) {
        EXPECT_EQ(error.Path, "studie/study.xlsx");
        EXPECT_EQ(error.Detail, "File exists");
    }
    EXPECT_EQ(Bytes(file), "mine");
    // No folder for the sheets' files: the first of them fails.
    TWorkbookOptions spilled;
    spilled.Threads = 4;
    spilled.Limits.InMemory = 0;
    try {
        Write(Folder(out_) / "gone" / "study.xlsx", spilled);
        FAIL() << "written into a folder that is not there";
    } catch (const EOutputError& error) {
        EXPECT_EQ(error.Path, "studie/study.xlsx");
        EXPECT_EQ(error.Detail, "No such file or directory");
    }
    EXPECT_EQ(Listing(Folder(out_)), (std::set<std::string>{"study.xlsx"}));
}

}  // namespace

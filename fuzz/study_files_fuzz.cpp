// Feeds every input to the readers of a study folder's files that merge and the report share:
// its first byte chooses the file, the rest is the file's text. CSV files are read row by row
// through their columns, runs.jsonl line by line, instance.json and meta.json as one JSON
// document each. A reader may refuse a text only with its own exceptions (ECsvInput naming a
// line inside the text, EJsonText naming a place inside it, a JSON or range error for a
// document of another layout); anything else, a crash, a hang or a sanitizer report fails.
// A document with bytes after it, a NUL byte among them, must be refused.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lab/core/csv_rows.h"
#include "lab/core/json_text.h"
#include "lab/core/study_instances.h"
#include "lab/core/study_meta.h"
#include "lab/core/study_schema.h"

namespace {

[[noreturn]] void Fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "study_files_fuzz: %s for a text of %zu bytes:\n%.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

std::int64_t LinesOf(std::string_view text) {
    return static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

template <class Row>
void ReadCsv(const std::string& text, const TColumns<Row>& columns) {
    std::istringstream in(text);
    try {
        TCsvRows<Row> rows(in, columns);
        Row row{};
        std::int64_t count = 0;
        while (rows.Next(row)) {
            if (++count > LinesOf(text) || rows.Line() > LinesOf(text)) {
                Fault("more rows than lines", text);
            }
        }
    } catch (const ECsvInput& error) {
        if (error.Line < 0 || error.Line > LinesOf(text)) {
            Fault("refused naming a line outside the text", text);
        }
    }
}

// The columns of a study with targets below the optimum (a run's cell for each).
const TColumns<TRunRow>& TargetRunColumns() {
    static const TColumns<TRunRow> columns =
        RunColumns(EV::Without, StudyTargets({*ParseTarget("0.99"), *ParseTarget("0.5")}));
    return columns;
}

void ReadRunLines(const std::string& text, const TColumns<TRunRow>& columns) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        try {
            ReadJsonRow(columns, ParseJsonText(line));
        } catch (const EJsonText& error) {
            if (error.Line != 1 || error.Column < 1 ||
                error.Column > static_cast<std::int64_t>(line.size()) + 1) {
                Fault("refused a line at a place outside it", text);
            }
        } catch (const nlohmann::json::exception&) {
        }
    }
}

// A document: parsed whole or refused at a place inside it; then read as the file it is.
template <class Read>
void ReadDocument(const std::string& text, Read read) {
    nlohmann::json document;
    try {
        document = ParseJsonText(text);
    } catch (const EJsonText& error) {
        if (error.Line < 1 || error.Line > LinesOf(text) || error.Column < 1 ||
            error.Column > static_cast<std::int64_t>(text.size()) + 1) {
            Fault("refused at a place outside the text", text);
        }
        return;
    }
    if (text.find('\0') != std::string::npos) {
        Fault("accepted a document with a NUL byte", text);
    }
    try {
        read(document);
    } catch (const nlohmann::json::exception&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte's upper half: the files of a study that names targets.
    const bool targets = data[0] >= 128;
    switch (data[0] % 9) {
        case 0:
            ReadCsv(text, targets ? TargetRunColumns() : RunColumns());
            break;
        case 1:
            ReadCsv(text, QuantileColumns());
            break;
        case 2:
            ReadCsv(text, GenerationColumns());
            break;
        case 3:
            ReadCsv(text, SummaryColumns(EV::Without,
                                         targets ? ETargetColumns::With : ETargetColumns::Without));
            break;
        case 4:
            ReadCsv(text, VisitColumns());
            break;
        case 5:
            ReadCsv(text, ShardGenerationColumns());
            break;
        case 6:
            ReadRunLines(text, targets ? TargetRunColumns() : RunColumns());
            break;
        case 7:
            ReadDocument(text, [](const nlohmann::json& document) { ReadInstancesJson(document); });
            break;
        default:
            ReadDocument(text, [](const nlohmann::json& document) {
                UnknownSchemaVersion(document);
                ReadStudyMeta(document);
                PlanOfMeta(document);
            });
            break;
    }
    return 0;
}

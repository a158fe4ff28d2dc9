#include "lab/report/study_json.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "lab/core/instances_as_written.h"
#include "lab/core/json_text.h"
#include "lab/report/csv_reader.h"

namespace {

using json = nlohmann::json;

std::string Message(const QString& text) {
    return text.toStdString();
}

// The whole text of a file of the folder.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        FailFile(file, Message(QCoreApplication::translate(
                           "rucksack-lab", "die Datei fehlt oder lässt sich nicht lesen")));
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

[[noreturn]] void FailSyntax(const std::filesystem::path& file, const EJsonText& error) {
    FailFile(file, Message(QCoreApplication::translate("rucksack-lab",
                                                       "Zeile %1, Spalte %2: kein gültiges JSON")
                               .arg(error.Line)
                               .arg(error.Column)));
}

// A document that is JSON but not what the lab writes there.
[[noreturn]] void FailLayout(const std::filesystem::path& file) {
    FailFile(file,
             Message(QCoreApplication::translate(
                 "rucksack-lab", "gültiges JSON, aber nicht so, wie rucksack-lab es schreibt")));
}

json ReadJson(const std::filesystem::path& file) {
    try {
        return ParseJsonText(ReadText(file));
    } catch (const EJsonText& error) {
        FailSyntax(file, error);
    }
}

}  // namespace

// Each entry of "instances" is read as soon as it is parsed and then dropped, so that the
// parsed text of only one table and capacity is held at a time, not the whole file's (for a
// hundred tables that was most of the report's memory).
std::vector<TInstance> ReadInstances(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    // The file as the lab writes it, at once; any other text by the full reader, which says
    // what is wrong with it.
    if (auto instances = ReadInstancesAsWritten(text)) {
        return std::move(*instances);
    }
    std::vector<TInstance> instances;
    bool inInstances = false;
    bool listed = false;
    const json::parser_callback_t each = [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth == 1 && event == json::parse_event_t::key) {
            inInstances = parsed == "instances";
            listed = listed || inInstances;
        } else if (depth == 2 && inInstances && event == json::parse_event_t::object_end) {
            instances.push_back(ReadInstanceJson(parsed));
            return false;
        }
        return true;
    };
    try {
        const json rest = ParseJsonText(text, each);
        if (!listed || !rest.at("instances").is_array()) {
            throw std::out_of_range("no list of instances");
        }
        for (const json& entry : rest.at("instances")) {  // left there: no object, refused
            instances.push_back(ReadInstanceJson(entry));
        }
    } catch (const EJsonText& error) {
        FailSyntax(file, error);
    } catch (const std::exception&) {
        FailLayout(file);
    }
    return instances;
}

TMeta ReadMeta(const std::filesystem::path& file) {
    const json document = ReadJson(file);
    if (const auto version = UnknownSchemaVersion(document)) {
        FailFile(file, Message(QCoreApplication::translate(
                                   "rucksack-lab",
                                   "schema_version %1 ist diesem rucksack-lab unbekannt; es liest "
                                   "nur Studienordner mit schema_version %2")
                                   .arg(QString::fromStdString(*version))
                                   .arg(StudySchemaVersion)));
    }
    try {
        return ReadStudyMeta(document);
    } catch (const std::exception&) {
        FailLayout(file);
    }
}

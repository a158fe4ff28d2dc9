// Writes a hand-made study folder for the scripts that test the report, and, with --report,
// the report into it:  report_fixture DIR [--per-run] [--report de|en]
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <exception>

#include "lab/report/report.h"
#include "study_fixture.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_fixture DIR [--per-run] [--report de|en]\n");
        return 2;
    }
    TFixtureOptions options;
    const char* language = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--per-run") == 0) {
            options.PerRunGenerations = true;
        } else if (std::strcmp(argv[i], "--report") == 0 && i + 1 < argc) {
            // Takes the next argument as its value. A --report that stands last has none and ends
            // in the unknown-argument exit with status 2.
            language = argv[++i];
        } else {
            std::fprintf(stderr, "report_fixture: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    WriteFixtureStudy(argv[1], options);
    if (language == nullptr) {
        return 0;
    }
    // Qt picks its platform while the application object is built, so the default has to be set
    // before that. The offscreen platform needs no display, and one already set by the caller
    // stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A count of 1 shows Qt only the program name. Qt keeps a reference to it, so it must outlive
    // the application.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    try {
        WriteReport(argv[1], TReportOptions{language});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "report_fixture: %s\n", error.what());
        return 1;
    }
    return 0;
}

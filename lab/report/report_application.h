#pragma once

#include <QGuiApplication>

#include <filesystem>
#include <memory>

// The Qt application the lab runs in: Qt Gui on the offscreen platform, which draws the
// report's plots without a display. Qt never sees the lab's own arguments (it would take some
// of them as its options). Qt's notice about a missing XDG_RUNTIME_DIR is kept off standard
// error, which carries the lab's messages alone.
class TReportApplication {
  public:
    explicit TReportApplication(const char* program);
    ~TReportApplication();
    TReportApplication(const TReportApplication&) = delete;
    TReportApplication& operator=(const TReportApplication&) = delete;

  private:
    int argc_ = 3;
    char* argv_[4];
    std::unique_ptr<QGuiApplication> application_;
};

// Opens report.html of the folder with the desktop's browser (xdg-open, started on its own)
// when there is a display; false when there is none or it cannot be started.
bool OpenInBrowser(const std::filesystem::path& report);

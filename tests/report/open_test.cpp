#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <optional>
#include <string>

#include "lab/report/report_application.h"

namespace {

// The environment variable as it was, back at the end of the scope.
class TVariable {
  public:
    TVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value == nullptr ? unsetenv(name) : setenv(name, value, 1);
    }
    ~TVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A stand-in for the desktop's opener that writes down what it was given.
QString FakeOpener(const QTemporaryDir& dir) {
    const QString opener = dir.filePath(QStringLiteral("bin/xdg-open"));
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    QFile script(opener);
    script.open(QIODevice::WriteOnly);
    script.write(
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
            .arg(dir.filePath(QStringLiteral("opened")))
            .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir.filePath(QStringLiteral("opened"));
}

QString WaitFor(const QString& file) {
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(file) && timer.elapsed() < 10000) {
        QThread::msleep(20);
    }
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    return QString::fromUtf8(in.readAll());
}

// With a display, the report goes to the desktop's opener as one argument, its absolute path,
// whatever the folder's name holds; without one nothing is started.
TEST(ReportOpen, HandsTheReportToTheDesktopWhenThereIsADisplay) {
    QTemporaryDir dir;
    const QString opened = FakeOpener(dir);
    const QString folder = dir.filePath(QStringLiteral("a study; 'quoted' $(echo x)"));
    QDir().mkpath(folder);
    const TVariable path("PATH",
                         (dir.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"))
                             .toUtf8()
                             .constData());
    {
        const TVariable display("DISPLAY", nullptr);
        const TVariable wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(OpenInBrowser((folder + QStringLiteral("/report.html")).toStdString()));
        QThread::msleep(200);
        EXPECT_FALSE(QFile::exists(opened));
    }
    const TVariable display("DISPLAY", ":77");
    ASSERT_TRUE(OpenInBrowser((folder + QStringLiteral("/report.html")).toStdString()));
    EXPECT_EQ(WaitFor(opened), QStringLiteral("1\n") + folder + QStringLiteral("/report.html\n"));
}

}  // namespace

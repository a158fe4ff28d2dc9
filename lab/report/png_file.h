#pragma once

#include <QImage>

#include <filesystem>
#include <future>
#include <vector>

// Writes a picture as an 8-bit RGB PNG, built for speed over size: no row filter and the
// fastest deflate level. Qt's own writer tries every filter on every row, which costs more
// than drawing the plot. Writes a new file only (never through an existing one); throws
// EOutputError naming the file and the reason when it cannot be written.
void WritePng(const QImage& image, const std::filesystem::path& file);

// Writes PNG files on up to `threads` threads at once (each picture is independent); on one,
// each at once on the caller's. Wait, or the end of the writers, waits for them all.
class TPngWriters {
  public:
    explicit TPngWriters(int threads);
    ~TPngWriters();
    TPngWriters(const TPngWriters&) = delete;
    TPngWriters& operator=(const TPngWriters&) = delete;

    // Writes the picture to file as WritePng does; a failure names `shown` instead.
    void Write(QImage image, std::filesystem::path file, std::filesystem::path shown);

    // Waits for every file; throws the first failure.
    void Wait();

  private:
    int threads_;
    std::vector<std::future<void>> jobs_;
};

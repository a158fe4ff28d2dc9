/*
 * The whole source is built in memory: one byte array for each picture, then a table that refers
 * to the arrays by number, then the public span. The file is opened only after every picture has
 * passed the checks, so a refused one leaves an existing file as it was.
 */
#include "pixel_source.h"

#include <QFile>
#include <QTextStream>

namespace {

// Null means that the format is not supported; WritePixelSource tests for it before it uses the
// name.
const char* FormatName(QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB888:
            return "QImage::Format_RGB888";
        case QImage::Format_ARGB32_Premultiplied:
            return "QImage::Format_ARGB32_Premultiplied";
        default:
            return nullptr;
    }
}

// Names go into the source as they are: letters, digits and underscores only.
bool IsIdentifierText(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (!(c.isDigit() || c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            return false;
        }
    }
    return true;
}

// Whole 32-bit words a row, as QImage wants them for data it does not own.
qsizetype PaddedLine(const QImage& picture) {
    const qsizetype used = picture.width() * picture.depth() / 8;
    // A row of 77 pixels at 24 bits uses 231 bytes and is padded to 232; at 32 bits a pixel
    // nothing is added.
    return (used + 3) / 4 * 4;
}

// The rows as numbers, the padding zero (QImage leaves its own padding undefined).
void WriteBytes(QTextStream& out, const QImage& picture) {
    const qsizetype used = picture.width() * picture.depth() / 8;
    const qsizetype line = PaddedLine(picture);
    int column = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (qsizetype x = 0; x < line; ++x) {
            // The int 0 makes the whole expression an int, so the stream prints a number and not a
            // character. Bytes past used are never read.
            out << (x < used ? row[x] : 0) << ',';
            // The count runs on across rows, so line breaks do not mark the ends of picture rows.
            if (++column == 32) {
                out << '\n';
                column = 0;
            }
        }
    }
}

}  // namespace

bool WritePixelSource(const QString& path, const char* table,
                      const std::vector<std::pair<QString, QImage>>& pictures) {
    QString text;
    QTextStream out(&text);
    out << "// Written at build time from the artwork; not to be edited.\n"
        << "#include \"built_in_pixels.h\"\n\nnamespace {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (FormatName(pictures[i].second.format()) == nullptr ||
            !IsIdentifierText(pictures[i].first)) {
            return false;
        }
        // Numbered, since a picture name such as 01_buch cannot begin a C++ name. QImage needs
        // data aligned to 4 bytes when it wraps them.
        out << "alignas(4) const unsigned char bytes" << i << "[] = {\n";
        WriteBytes(out, pictures[i].second);
        out << "};\n";
    }
    out << "const TBuiltInPixels pictures[] = {\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& picture = pictures[i].second;
        out << "    {\"" << pictures[i].first << "\", " << picture.width() << ", "
            << picture.height() << ", " << PaddedLine(picture) << ", "
            << FormatName(picture.format()) << ", bytes" << i << "},\n";
    }
    out << "};\n}  // namespace\n\nconst std::span<const TBuiltInPixels> " << table
        << "{pictures};\n";
    // The stream may still hold buffered text; without this the end could be absent from the
    // string.
    out.flush();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

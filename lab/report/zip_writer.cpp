/*
 * Add writes each entry's local header and deflated pieces straight to the file and remembers its
 * CRC, sizes and start. Close turns those remembered entries into the central directory and the
 * end records. Both write through Put, whose running count written_ is the source of every offset,
 * so nothing may write to out_ around it. A non-null out_ also means the file is unfinished, and
 * the destructor then deletes it. Call Close once, after the last Add.
 */
#include "lab/report/zip_writer.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "lab/core/output_file.h"

namespace {

// The format's fields, little-endian.
template <class Number>
void Append(std::string& bytes, Number value) {
    // Shifts the lowest byte out first, so the result does not depend on the machine's own byte
    // order: Version, 20 in 16 bits, becomes 14 00 in hexadecimal.
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        bytes.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    }
}

constexpr std::uint32_t Full = 0xFFFFFFFF;  // "in the zip64 field"
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t Version = 20, Version64 = 45;       // 2.0: deflate; 4.5: zip64
// Years since 1980 start at bit 9, the month at bit 5 and the day at bit 0, which gives 33 here.
// Month and day count from 1, so a plain 0 would be no date.
constexpr std::uint16_t Dos1980 = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
constexpr std::uint16_t Zip64Field = 0x0001;

}  // namespace

TZipWriter::TZipWriter(std::filesystem::path file, std::filesystem::path shownAs,
                       std::uint64_t zip64From)
    : file_(std::move(file)), shownAs_(std::move(shownAs)), zip64From_(zip64From) {
    // The "x" makes the open fail when the file exists. The constructor then throws and the
    // destructor does not run, so the existing file is neither truncated nor removed.
    out_ = std::fopen(file_.c_str(), "wbx");
    if (out_ == nullptr) {
        Fail();
    }
    // Has to precede the first write to the stream. With 64 KiB buffered, a write error may
    // surface only in a later fwrite or in Close's fclose.
    std::setvbuf(out_, nullptr, _IOFBF, std::size_t{1} << 16);
}

TZipWriter::~TZipWriter() {
    // Still open here means that Close was not reached or threw while writing. The error_code
    // overload keeps a failed removal from throwing out of the destructor.
    if (out_ != nullptr) {
        std::fclose(out_);
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
}

// Reads errno, so call it directly after the failed call, before anything else can change it.
void TZipWriter::Fail() const {
    throw EOutputError(shownAs_, std::strerror(errno));
}

void TZipWriter::Put(const void* data, std::size_t size) {
    if (std::fwrite(data, 1, size, out_) != size) {
        Fail();
    }
    written_ += size;
}

// Goes through the pieces twice, because the header in front of the data already holds their total
// size. Each piece's Read must deliver exactly the bytes its Size announces, or header and
// directory would disagree with the data.
void TZipWriter::Add(const std::string& name, std::uint32_t crc, std::uint64_t size,
                     const std::vector<const TPartBytes*>& pieces) {
    // The offset is taken before the header is written, since the directory points at the header
    // and not at the data.
    TEntry entry{name, crc, size, 0, written_};
    for (const TPartBytes* piece : pieces) {
        entry.Deflated += piece->Size();
    }
    // The local header has both sizes in its zip64 field, or neither.
    const bool large = entry.Size >= zip64From_ || entry.Deflated >= zip64From_;
    std::string header;
    Append<std::uint32_t>(header, 0x04034b50);
    Append<std::uint16_t>(header, large ? Version64 : Version);
    Append<std::uint16_t>(header, 0);  // no flags: sizes and CRC are known here
    Append<std::uint16_t>(header, Deflated);
    Append<std::uint16_t>(header, 0);  // 00:00
    Append<std::uint16_t>(header, Dos1980);
    Append<std::uint32_t>(header, crc);
    // One large size marks both fields: 5 GiB deflated to 1 GiB puts Full in each. The deflated
    // size comes first here but second in the zip64 field.
    Append<std::uint32_t>(header, large ? Full : static_cast<std::uint32_t>(entry.Deflated));
    Append<std::uint32_t>(header, large ? Full : static_cast<std::uint32_t>(entry.Size));
    Append<std::uint16_t>(header, static_cast<std::uint16_t>(name.size()));
    // Two bytes of tag, two of length and two 8-byte sizes make 20.
    Append<std::uint16_t>(header, large ? 20 : 0);
    header += name;
    if (large) {
        Append<std::uint16_t>(header, Zip64Field);
        Append<std::uint16_t>(header, 16);
        Append<std::uint64_t>(header, entry.Size);
        Append<std::uint64_t>(header, entry.Deflated);
    }
    Put(header);
    for (const TPartBytes* piece : pieces) {
        piece->Read([this](const unsigned char* data, std::size_t bytes) { Put(data, bytes); });
    }
    entries_.push_back(std::move(entry));
}

void TZipWriter::Close() {
    const std::uint64_t directory = written_;
    for (const TEntry& entry : entries_) {
        // Only the fields that do not fit go into the zip64 field, in the format's order.
        std::string wide;
        const bool size = entry.Size >= zip64From_, deflated = entry.Deflated >= zip64From_,
                   offset = entry.Offset >= zip64From_;
        // An entry of 5 GiB that deflates to 1 GiB at offset 0 gets its size alone here, 8 bytes.
        if (size) {
            Append<std::uint64_t>(wide, entry.Size);
        }
        if (deflated) {
            Append<std::uint64_t>(wide, entry.Deflated);
        }
        if (offset) {
            Append<std::uint64_t>(wide, entry.Offset);
        }
        std::string record;
        Append<std::uint32_t>(record, 0x02014b50);
        Append<std::uint16_t>(record, wide.empty() ? Version : Version64);  // made by, on MS-DOS
        Append<std::uint16_t>(record, wide.empty() ? Version : Version64);  // needed
        Append<std::uint16_t>(record, 0);
        Append<std::uint16_t>(record, Deflated);
        Append<std::uint16_t>(record, 0);
        Append<std::uint16_t>(record, Dos1980);
        Append<std::uint32_t>(record, entry.Crc);
        // The three Full markers must follow the same tests that filled the zip64 field: a reader
        // takes its values in order, one for each marked field.
        Append<std::uint32_t>(record, deflated ? Full : static_cast<std::uint32_t>(entry.Deflated));
        Append<std::uint32_t>(record, size ? Full : static_cast<std::uint32_t>(entry.Size));
        Append<std::uint16_t>(record, static_cast<std::uint16_t>(entry.Name.size()));
        // The 4 is the field's tag and length: one wide value gives 12, all three give 28.
        Append<std::uint16_t>(record,
                              static_cast<std::uint16_t>(wide.empty() ? 0 : wide.size() + 4));
        Append<std::uint16_t>(record, 0);  // no comment
        Append<std::uint16_t>(record, 0);  // disk 0
        Append<std::uint16_t>(record, 0);  // internal attributes
        Append<std::uint32_t>(record, 0);  // external attributes
        Append<std::uint32_t>(record, offset ? Full : static_cast<std::uint32_t>(entry.Offset));
        record += entry.Name;
        if (!wide.empty()) {
            Append<std::uint16_t>(record, Zip64Field);
            Append<std::uint16_t>(record, static_cast<std::uint16_t>(wide.size()));
            record += wide;
        }
        Put(record);
    }
    // The end records start at end, so length covers the directory alone.
    const std::uint64_t end = written_, length = end - directory, count = entries_.size();
    // 0xFFFF is itself the marker, so a count of exactly 65535 already needs the zip64 record.
    const bool large = count >= 0xFFFF || length >= zip64From_ || directory >= zip64From_;
    std::string tail;
    if (large) {
        // The zip64 end of central directory record and its locator.
        Append<std::uint32_t>(tail, 0x06064b50);
        // Two 2-byte versions, two 4-byte disk numbers and four 8-byte values: 4 + 8 + 32 = 44.
        Append<std::uint64_t>(tail, 44);  // the record's size after this field
        Append<std::uint16_t>(tail, Version64);
        Append<std::uint16_t>(tail, Version64);
        Append<std::uint32_t>(tail, 0);  // this disk
        Append<std::uint32_t>(tail, 0);  // the directory's disk
        Append<std::uint64_t>(tail, count);
        Append<std::uint64_t>(tail, count);
        Append<std::uint64_t>(tail, length);
        Append<std::uint64_t>(tail, directory);
        Append<std::uint32_t>(tail, 0x07064b50);
        Append<std::uint32_t>(tail, 0);
        // Where the zip64 record begins, which is how a reader finds it from the locator.
        Append<std::uint64_t>(tail, end);
        Append<std::uint32_t>(tail, 1);  // disks
    }
    Append<std::uint32_t>(tail, 0x06054b50);
    Append<std::uint16_t>(tail, 0);
    Append<std::uint16_t>(tail, 0);
    Append<std::uint16_t>(tail, large ? 0xFFFF : static_cast<std::uint16_t>(count));
    Append<std::uint16_t>(tail, large ? 0xFFFF : static_cast<std::uint16_t>(count));
    Append<std::uint32_t>(tail, large ? Full : static_cast<std::uint32_t>(length));
    Append<std::uint32_t>(tail, large ? Full : static_cast<std::uint32_t>(directory));
    Append<std::uint16_t>(tail, 0);  // no comment
    Put(tail);
    std::FILE* out = out_;
    // Cleared first because fclose gives up the stream even when it fails, and the destructor must
    // not close it again.
    out_ = nullptr;
    // The last buffered bytes are written here, so a full disk may show only now. The destructor
    // no longer acts, so the file is removed on the spot.
    if (std::fclose(out) != 0) {
        // The removal may change errno, which Fail turns into the message.
        const int reason = errno;
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
        errno = reason;
        Fail();
    }
}

/*
 * Stores sorted key counts compactly and streams them back, both through a buffer of 64 KiB.
 * Writer and reader each keep the last key, since an entry holds only the distance from it;
 * entries can therefore be read only from the start and in order. The writer's Close must be
 * called once after the last Add: the destructor closes the file without writing out what is still
 * buffered.
 */
#include "lab/core/visit_pieces.h"

#include <cerrno>
#include <cstring>

#include "lab/core/output_file.h"

namespace {

constexpr std::size_t BufferBytes = std::size_t{1} << 16;
// A 64-bit number takes at most ten bytes of seven bits each.
constexpr std::size_t MostVarintBytes = 10;

// Lowest seven bits first, the top bit of a byte saying that more follow: 300 becomes 0xAC 0x02.
void PutVarint(std::vector<unsigned char>& buffer, std::uint64_t number) {
    while (number >= 0x80) {
        buffer.push_back(static_cast<unsigned char>(number | 0x80));
        number >>= 7;
    }
    buffer.push_back(static_cast<unsigned char>(number));
}

}  // namespace

TPieceWriter::TPieceWriter(std::filesystem::path path) : path_(std::move(path)) {
    // The x makes the open fail if the file already exists, so no other piece is overwritten.
    file_ = std::fopen(path_.c_str(), "wbx");
    if (file_ == nullptr) {
        Fail();
    }
    // Add flushes only after a whole entry, so the buffer can pass BufferBytes by up to two
    // varints without reallocating.
    buffer_.reserve(BufferBytes + 2 * MostVarintBytes);
}

TPieceWriter::~TPieceWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void TPieceWriter::Add(const TKeyCount& entry) {
    PutVarint(buffer_, entry.Key - last_);
    PutVarint(buffer_, entry.Count);
    last_ = entry.Key;
    if (buffer_.size() >= BufferBytes) {
        Flush();
    }
}

void TPieceWriter::Flush() {
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        Fail();
    }
    buffer_.clear();
}

void TPieceWriter::Close() {
    Flush();
    std::FILE* file = file_;
    // Cleared before fclose, whose failure throws, so that the destructor does not close the file
    // a second time.
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        Fail();
    }
}

void TPieceWriter::Fail() const {
    // errno must still be that of the failed call, so nothing may come between the two.
    throw EOutputError(path_, std::strerror(errno));
}

TPieceReader::TPieceReader(std::filesystem::path path)
    : path_(std::move(path)), buffer_(BufferBytes) {
    file_ = std::fopen(path_.c_str(), "rb");
    if (file_ == nullptr) {
        Fail(std::strerror(errno));
    }
}

TPieceReader::~TPieceReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool TPieceReader::Fill() {
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    at_ = 0;
    if (end_ == 0 && std::ferror(file_) != 0) {
        Fail(std::strerror(errno));
    }
    return end_ > 0;
}

std::uint64_t TPieceReader::Varint() {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at_ == end_ && !Fill()) {
            Fail("the piece ends inside an entry");
        }
        const unsigned char byte = buffer_[at_++];
        number |= std::uint64_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) {
            return number;
        }
    }
    Fail("an entry too long");
}

bool TPieceReader::Next(TKeyCount& entry) {
    // The file may end only here, between entries; inside Varint the same end is an error.
    if (at_ == end_ && !Fill()) {
        return false;
    }
    last_ += Varint();
    entry.Key = last_;
    entry.Count = Varint();
    return true;
}

void TPieceReader::Fail(const char* why) const {
    throw EOutputError(path_, why);
}

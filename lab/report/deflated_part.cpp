/*
 * Deflated text gathers in a TPartBytes, which starts in memory and moves once to a temporary file
 * when the next piece would pass its limit. Two compressors feed it: TDeflater streams text
 * through zlib piece by piece, while TWholeDeflater compresses one complete text in a single call.
 * Both work out the CRC-32 over the text, not over the deflated bytes. TDeflater only borrows its
 * TPartBytes, so that object has to outlive the stream or be replaced through Restart.
 */
#include "lab/report/deflated_part.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include <libdeflate.h>
#include <unistd.h>
#include <zlib.h>

#include "lab/core/output_file.h"

TPartBytes::TPartBytes(std::filesystem::path folder, std::size_t inMemory,
                       std::filesystem::path shownAs)
    : folder_(std::move(folder)), shownAs_(std::move(shownAs)), inMemory_(inMemory) {}

TPartBytes::~TPartBytes() {
    if (file_ >= 0) {
        close(file_);
    }
}

// From here on file_ >= 0 is what sends Add, Read and Clear to the file instead of memory_.
void TPartBytes::Spill() {
    std::string name = (folder_ / ".xlsx-part-XXXXXX").string();
    file_ = mkstemp(name.data());
    if (file_ < 0) {
        throw EOutputError(shownAs_, std::strerror(errno));
    }
    // The open descriptor keeps the bytes reachable without a name, and the system frees them once
    // it is closed.
    unlink(name.c_str());
    // Write rather than Add, because size_ already counts these bytes.
    Write(memory_.data(), memory_.size());
    memory_ = {};
}

// write may take fewer bytes than asked, so the loop moves on by what was taken. A result of 0
// sets no errno and is reported as a full disk.
void TPartBytes::Write(const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(file_, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EOutputError(shownAs_, std::strerror(written < 0 ? errno : ENOSPC));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// The limit is tested before storing: with a limit of 100 and 90 bytes held, 10 more stay in
// memory, but 20 more first move the 90 to the file and then follow them there.
void TPartBytes::Add(const unsigned char* data, std::size_t size) {
    if (file_ < 0 && memory_.size() + size > inMemory_) {
        Spill();
    }
    if (file_ < 0) {
        memory_.insert(memory_.end(), data, data + size);
    } else {
        Write(data, size);
    }
    size_ += size;
}

void TPartBytes::Clear() {
    if (file_ >= 0) {
        close(file_);
        file_ = -1;
    }
    memory_.clear();
    size_ = 0;
}

// Bytes in memory go over as one piece, which may be empty; a file is read in pieces of up to 1
// MiB. pread leaves the file's write position alone, so Add can still append afterwards. Reaching
// the file's end before size_ counts as an I/O error.
void TPartBytes::Read(const std::function<void(const unsigned char*, std::size_t)>& piece) const {
    if (file_ < 0) {
        piece(memory_.data(), memory_.size());
        return;
    }
    std::vector<unsigned char> buffer(std::size_t{1} << 20);
    for (std::uint64_t at = 0; at < size_;) {
        const ssize_t got = pread(file_, buffer.data(), buffer.size(), static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            throw EOutputError(shownAs_, std::strerror(got < 0 ? errno : EIO));
        }
        piece(buffer.data(), static_cast<std::size_t>(got));
        at += static_cast<std::uint64_t>(got);
    }
}

struct TDeflater::TStream {
    z_stream Z{};
    bool Open = false;
};

TDeflater::TDeflater(TPartBytes* out)
    : stream_(std::make_unique<TStream>()), out_(out), buffer_(std::size_t{1} << 16) {
    // Raw deflate (no zlib header), as a zip entry holds it.
    if (deflateInit2(&stream_->Z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    stream_->Open = true;
}

TDeflater::~TDeflater() {
    if (stream_->Open) {
        deflateEnd(&stream_->Z);
    }
}

void TDeflater::Deflate(std::string_view text, int flush) {
    if (!text.empty()) {  // (crc32 of no buffer at all is its start value)
        crc_ = static_cast<std::uint32_t>(
            crc32_z(crc_, reinterpret_cast<const Bytef*>(text.data()), text.size()));
    }
    size_ += text.size();
    z_stream& z = stream_->Z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    int result = Z_OK;
    // A full output buffer may mean that zlib holds more, so it is called again; finishing also
    // goes on until zlib reports the stream's end.
    do {
        z.next_out = buffer_.data();
        z.avail_out = static_cast<uInt>(buffer_.size());
        result = deflate(&z, flush);
        out_->Add(buffer_.data(), buffer_.size() - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void TDeflater::Add(std::string_view text) {
    // zlib takes at most 4 GiB at a time.
    constexpr std::size_t most = std::size_t{1} << 30;
    // Each piece has to fit avail_in, a uInt: 2.5 GiB goes in as 1, 1 and 0.5 GiB.
    for (std::size_t at = 0; at < text.size(); at += most) {
        Deflate(text.substr(at, most), Z_NO_FLUSH);
    }
}

void TDeflater::Finish() {
    Deflate({}, Z_FINISH);
}

void TDeflater::Flush() {
    Deflate({}, Z_SYNC_FLUSH);
}

// deflateReset keeps the level and the raw format, and drops whatever an unfinished stream still
// held. After Finish, this has to come before more text.
void TDeflater::Restart(TPartBytes* out) {
    deflateReset(&stream_->Z);
    out_ = out;
    crc_ = 0;
    size_ = 0;
}

TWholeDeflater::TWholeDeflater() : compressor_(libdeflate_alloc_compressor(1)) {
    if (compressor_ == nullptr) {
        throw std::bad_alloc();
    }
}

TWholeDeflater::~TWholeDeflater() {
    libdeflate_free_compressor(compressor_);
}

std::uint32_t TWholeDeflater::Deflate(std::string_view text, TPartBytes& out) {
    // With room for the worst case, the compressor cannot run out of space.
    buffer_.resize(libdeflate_deflate_compress_bound(compressor_, text.size()));
    const std::size_t size = libdeflate_deflate_compress(compressor_, text.data(), text.size(),
                                                         buffer_.data(), buffer_.size());
    out.Add(buffer_.data(), size);
    if (buffer_.size() > std::size_t{1} << 20) {
        buffer_ = {};  // not kept for a large text
    }
    return libdeflate_crc32(0, text.data(), text.size());
}

// Neither text is read again, but their order matters. Three parts fold from the left: combine a
// with b, then that result with c, each time passing the length of the text on the right.
std::uint32_t CombinedCrc(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize) {
    return static_cast<std::uint32_t>(
        crc32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}

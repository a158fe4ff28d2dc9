/*
 * Writes a new file and hashes the same bytes as they go out; the digest is set only once the
 * stream has closed without error.
 */
#include "lab/core/output_file.h"

#include <cerrno>
#include <cstring>

TOutputFile::TOutputFile(std::filesystem::path path)
    : path_(std::move(path)), sha_(std::make_unique<TSha256>()) {
    // The x refuses a path that already exists.
    file_ = std::fopen(path_.c_str(), "wbx");
    if (file_ == nullptr) {
        Fail();
    }
    std::setvbuf(file_, nullptr, _IOFBF, std::size_t{1} << 16);
}

TOutputFile::~TOutputFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

TOutputFile& TOutputFile::operator<<(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        Fail();
    }
    sha_->Add(text);
    return *this;
}

void TOutputFile::Close() {
    // Cleared first, so that the destructor does not close the stream again if Fail throws.
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        Fail();
    }
    digest_ = sha_->Hex();
}

void TOutputFile::Fail() const {
    throw EOutputError(path_, std::strerror(errno));
}

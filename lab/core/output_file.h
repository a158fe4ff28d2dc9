#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lab/core/sha256.h"

// A file of the output folder could not be written (Detail: the system's reason), or is a
// symbolic link, which the lab never writes through (Link).
class EOutputError : public std::runtime_error {
  public:
    EOutputError(std::filesystem::path path, std::string detail, bool link = false)
        : std::runtime_error(path.string() + ": " + (link ? "symbolic link" : detail)),
          Path(std::move(path)),
          Detail(std::move(detail)),
          Link(link) {}

    std::filesystem::path Path;
    std::string Detail;
    bool Link = false;
};

// A new file written through a large buffer; every failure, the last flush included, throws
// EOutputError.
class TOutputFile {
  public:
    explicit TOutputFile(std::filesystem::path path);
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    TOutputFile& operator<<(std::string_view text);
    void Close();
    // The SHA-256 of everything written, once closed.
    const std::string& Digest() const { return digest_; }

  private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<TSha256> sha_;
    std::string digest_;
};

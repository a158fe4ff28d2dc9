#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// SHA-256 (OpenSSL's libcrypto) of bytes as they come, as 64 lowercase hex digits: what a
// shard's meta.json records of each data file, and what merge checks before it reads them.
class TSha256 {
  public:
    TSha256();
    ~TSha256();
    TSha256(const TSha256&) = delete;
    TSha256& operator=(const TSha256&) = delete;

    void Add(std::string_view bytes);
    // The digest of everything added; nothing may be added after.
    std::string Hex();

  private:
    struct TContext;
    std::unique_ptr<TContext> context_;
};

// The digest of a file's bytes, read in pieces; "" when the file cannot be read.
std::string Sha256OfFile(const std::filesystem::path& file);

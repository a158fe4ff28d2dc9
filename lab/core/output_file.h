#pragma once

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

// A file of the output folder could not be written (Detail: the system's reason).
class EOutputError : public std::exception {
  public:
    EOutputError(std::filesystem::path path, std::string detail)
        : Path(std::move(path)), Detail(std::move(detail)) {}
    const char* what() const noexcept override { return "output not written"; }

    std::filesystem::path Path;
    std::string Detail;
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

  private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};

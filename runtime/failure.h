#pragma once

#include <stdexcept>
#include <string>

// A failure the program raises on purpose. Nothing in the engine catches it: it ends the
// command that caused it, and the window shows its message to the user.
class EFailure : public std::runtime_error {
  public:
    explicit EFailure(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    // The whole message. what() is a C string and ends at the first NUL byte, which a
    // refused text may hold; this one holds every byte.
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

// A text that was to be read as a whole number and is not one.
class EConvertError : public EFailure {
  public:
    explicit EConvertError(std::string text);

    // The conversion's message, with `shown` standing where the refused text stands.
    static std::string MessageNaming(const std::string& shown);

    // The refused text exactly as it was given.
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

#pragma once

#include <stdexcept>

// A file of the study folder is missing or broken; the message names it.
class EReportInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "lab/core/tables.h"

// A published instance states its optimum and an optimal selection. At the instance's own
// capacity the lab checks both against its own solution: a difference is a fault in the lab
// or in the file, and neither is used silently.
class EPublishedOptimumError : public std::exception {
  public:
    enum class EKind {
        SelectionOver,   // the published selection weighs Found, over the capacity
        SelectionValue,  // the published selection is worth Found, not Published
        Optimum,         // the lab's optimum is Found, the published one Published
    };
    EPublishedOptimumError(EKind kind, std::string table, TFitness published, TFitness found)
        : Kind(kind), Table(std::move(table)), Published(published), Found(found) {}

    const char* what() const noexcept override { return "published optimum differs"; }

    EKind Kind;
    std::string Table;
    TFitness Published;
    TFitness Found;
    std::int32_t Capacity = 0;
};

// Throws EPublishedOptimumError when the table carries a published optimum, is used at its own
// capacity, and the published selection or value disagrees with `optimum`.
void CheckPublishedOptimum(const TLabTable& table, std::int32_t capacity, TFitness optimum);

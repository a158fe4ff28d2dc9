#pragma once

#include <optional>
#include <string>

#include "knapsack/item_table.h"
#include "runtime/failure.h"

// The window's start table in plain strings, with the given capacity text.
TMemoryItemTable DefaultTable(const std::string& capacity = "20");

// Runs `call`; the message of the failure it raised on purpose, or none.
template <class Call>
std::optional<std::string> FailureMessage(Call&& call) {
    try {
        call();
    } catch (const EFailure& failure) {
        return failure.what();
    }
    return std::nullopt;
}

// The same for comparing in a test: the message, or "no failure".
template <class Call>
std::string FailureOf(Call&& call) {
    return FailureMessage(std::forward<Call>(call)).value_or("no failure");
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lab/core/study_plan.h"

// The values of options, read as the window reads its fields: whole numbers with StrToInt.
// Each throws EUsage naming the option.

// Comma-separated lists, given once or more often; empty when every piece is empty.
std::vector<std::int32_t> IntegerList(const std::vector<std::string>& values, const char* option);
std::vector<std::string> Words(const std::vector<std::string>& values);
std::int32_t Integer(const std::string& value, const char* option);
// A generator state, 0 to 4294967295, in decimal.
std::uint32_t GeneratorStateOption(const std::string& value, const char* option);
// 1 to MaxThreads.
int ThreadCount(const std::string& value);
// "K/N".
TShard ShardOption(const std::string& value);
// The fractions of the optimum of --targets, in the order StudyTargets gives them (the
// optimum first, added when not named); none given: the optimum alone.
std::vector<TTarget> TargetList(const std::vector<std::string>& values);
// One of the given words.
std::string Choice(const std::string& value, const char* option,
                   const std::vector<std::string>& words);

inline constexpr int MaxThreads = 1024;

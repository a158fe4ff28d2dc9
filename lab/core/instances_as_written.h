#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lab/core/study_instances.h"

// instance.json read straight into its instances, without a parsed document, where the text is
// laid out as InstancesJson writes it: every key in its place and order, whole numbers where
// it writes numbers. Nothing for any other text, valid or not, which ReadInstancesJson then
// judges; what this gives is what that would give for the same text. A few times faster, and
// holds no more than one selection's parts besides the instances.
std::optional<std::vector<TStudyInstance>> ReadInstancesAsWritten(const std::string& text);

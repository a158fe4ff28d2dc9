#pragma once

#include <string>
#include <vector>

// The command line as a shell would take it back: arguments quoted where needed.
std::string ShellCommand(const std::vector<std::string>& arguments);

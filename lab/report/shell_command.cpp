/*
 * Joins arguments with single spaces, wrapping in single quotes each one that is empty or holds a
 * character outside a fixed plain set.
 */
#include "lab/report/shell_command.h"

std::string ShellCommand(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& argument : arguments) {
        if (!command.empty()) {
            command += ' ';
        }
        const bool plain =
            !argument.empty() && argument.find_first_not_of(
                                     "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     "0123456789_@%+=:,./-") == std::string::npos;
        if (plain) {
            command += argument;
            continue;
        }
        command += '\'';
        for (char c : argument) {
            // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote
            // and reopens: it's becomes 'it'\''s'.
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        command += '\'';
    }
    return command;
}

/*
 * Escapes control bytes for messages, a tab as \x09; the bytes of multi-byte UTF-8 characters,
 * 0x80 and above, pass unchanged.
 */
#include "lab/cli/text.h"

#include <cstdio>

QString Shown(std::string_view text) {
    std::string shown;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return Q(shown);
}

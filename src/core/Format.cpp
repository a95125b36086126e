/*
 * Wraps log messages in bold and colour tags; the combined form nests bold inside colour.
 */
#include "core/Format.h"

namespace quarry::Format {

std::string ColorToHex(Color color) {
    const Color32 bytes = ToColor32(color);
    // Alpha is dropped, and each channel is padded to two digits, so pure red gives #FF0000.
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string Log(std::string_view message, bool bold) {
    return bold ? fmt::format("<b>{}</b>", message) : std::string(message);
}

std::string Log(std::string_view message, Color color) {
    return fmt::format("<color={}>{}</color>", ColorToHex(color), message);
}

std::string Log(std::string_view message, bool bold, Color color) {
    return Log(Log(message, bold), color);
}

}  // namespace quarry::Format

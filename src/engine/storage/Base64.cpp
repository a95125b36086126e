/*
 * Converts bytes to Base64 text and back by shifting them into `bits` and taking out groups of six
 * or eight, while `pending` counts the bits not yet used.
 */
#include "engine/storage/Base64.h"

#include <cctype>

namespace quarry::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += kAlphabet[bits >> (pending - 6) & 63];
    }
    // Leftover bits are filled up with zeros: for "A" (65) the loop gives 16, and 65 << 4 & 63 is
    // 16 again, hence "QQ==".
    if (pending > 0) text += kAlphabet[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two signs are stripped; a third fails the lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (char digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        for (pending += 6; pending >= 8; pending -= 8) bytes += static_cast<char>(bits >> (pending - 8));
    }
    return bytes;
}

}  // namespace quarry::Base64

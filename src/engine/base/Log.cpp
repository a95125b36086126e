/*
 * Hands each logged line, under one mutex, to the current sink, which starts out as a printer to
 * standard error. `Redirect` swaps the sink and sets `least` to match, so that unwanted lines are
 * turned away without taking the lock. `Printable` walks its text one UTF-8 sequence at a time.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace quarry::Log {

namespace {

void PrintProblems(Level level, std::string_view text) {
    if (level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", Printable(text));
    }
}

std::mutex lock;
Sink current = &PrintProblems;
/// The least level that `current` is handed: the default sink drops plain information, which is then not even
/// formatted.
std::atomic<Level> least = Level::Warning;

bool Between(char byte, unsigned char low, unsigned char high) {
    return static_cast<unsigned char>(byte) >= low && static_cast<unsigned char>(byte) <= high;
}

/// The bytes of the well-formed UTF-8 sequence that `text` starts with, or 0: no overlong forms, no surrogates and
/// nothing past U+10FFFF.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // E0 80 would spell a code point below U+0800 the long way, and ED A0 would begin a
        // surrogate, so the second byte's range narrows.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    }
    // The size is compared before `text[1]` is read, so a sequence cut off by the end of the text
    // gives 0.
    if (length == 0 || text.size() < length || !Between(text[1], low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!Between(text[i], 0x80, 0xbf)) return 0;
    }
    return length;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0 || byte == 0x7f || (byte < 0x20 && byte != '\n' && byte != '\t')) {
            printable += fmt::format("\\x{:02x}", byte);
            // Steps over one byte only, so that what follows is judged afresh: E2 82 41 becomes
            // \xe2\x82A, and the A survives.
            ++i;
        } else if (byte == 0xc2 && Between(text[i + 1], 0x80, 0x9f)) {
            printable += fmt::format("\\u00{:02x}", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            printable += text.substr(i, length);
            i += length;
        }
    }
    return printable;
}

Sink Redirect(Sink sink) {
    const std::scoped_lock held(lock);
    const auto* plain = sink.target<void (*)(Level, std::string_view)>();
    // Any sink but the default one, even an empty one, counts as wanting every level.
    least = plain && *plain == PrintProblems ? Level::Warning : Level::Info;
    return std::exchange(current, std::move(sink));
}

bool Wanted(Level level) {
    return level >= least.load(std::memory_order_relaxed);
}

void Write(Level level, std::string_view text) {
    if (!Wanted(level)) return;
    const std::scoped_lock held(lock);
    // The level is checked again because `Redirect` may have swapped the sink before the lock was
    // taken. The lock stays held during the call, so a sink must not log or redirect.
    if (current && Wanted(level)) current(level, text);
}

}  // namespace quarry::Log

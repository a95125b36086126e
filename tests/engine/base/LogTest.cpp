/*
 * Checks that Log::Printable escapes control characters and malformed UTF-8, and that a redirected
 * sink gets the raw line while stderr gets the escaped one.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace quarry {
namespace {

using namespace std::literals;

TEST(Log, OnlyWhatCouldSteerATerminalIsEscaped) {
    // The pair c2 9b is U+009B, a control character, and is escaped as one; c2 a0 lies just past
    // that range and stays. Overlong forms, surrogates and values above U+10FFFF are escaped byte
    // by byte.
    const struct {
        std::string_view text, printable;
    } cases[] = {
        {"Grüße, 世界 😀 \\n {\"a\": 1}\n\tnext line", "Grüße, 世界 😀 \\n {\"a\": 1}\n\tnext line"},
        {"\x1b[2J\rback\x7f\x00!"sv, "\\x1b[2J\\x0dback\\x7f\\x00!"},
        {"\xc2\x9b"
         "2J \xc2\xa0",
         "\\u009b2J \xc2\xa0"},
        {"\xff\xc3(\xe2\x82", "\\xff\\xc3(\\xe2\\x82"},
        {"\xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         "\\xc0\\xaf \\xe0\\x80\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(Log::Printable(text), printable) << text;
}

TEST(Log, ASinkKeepsTheLineAsLoggedAndOnlyWhatIsPrintedIsEscaped) {
    std::string seen;
    const Log::Sink previous = Log::Redirect([&](Log::Level, std::string_view text) { seen = text; });
    EXPECT_TRUE(Log::Wanted(Log::Level::Info)) << "a sink of its own hears everything";
    Log::Info("LOCATION {}", "\x1b]0;title\x07");
    EXPECT_EQ(seen, "LOCATION \x1b]0;title\x07");
    // Restored before the default sink is tested, and before `seen`, which the lambda refers to,
    // goes away.
    Log::Redirect(previous);

    EXPECT_FALSE(Log::Wanted(Log::Level::Info)) << "the default sink drops plain information";
    testing::internal::CaptureStderr();
    Log::Info("seen by nobody \x1b[2J");
    Log::Warning("{} files left", "\x1b[2J");
    Log::Error("gone");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: \\x1b[2J files left\nerror: gone\n");
}

}  // namespace
}  // namespace quarry

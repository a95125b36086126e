/*
 * Makes damaged variants of texts, bytes and numbers from a seed, and runs a test's attempt on one
 * case after another. ForEachMutation gives each case a new Mutator, whose Text and Integer also
 * note their results in the evidence. That string is shared by the whole file: it starts afresh
 * with each case, is printed after a failed expectation, and is written out by Guard when a fatal
 * signal arrives.
 */
#include "soak/Mutator.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <vector>

#include "engine/base/Text.h"
#include "soak/Effort.h"

namespace quarry {
namespace {

constexpr std::array kIntegers = {0, -1, 1, 2, 7, 19, 57, 255, -256, 4096, 65536, 1'000'000, INT_MAX, INT_MIN};
// Kept as text, so that 1e999, which no double can hold, reaches the reader as it stands.
constexpr std::array kReals = {"0",    "-0.5",  "0.001",      "1e-30", "1e9", "-1e9",
                               "3e38", "1e999", "4294967296", ".inf",  ".nan"};
constexpr std::array kValues = {"null", "true", "false",  "\"\"",      "[]",      "{}",
                                "[[]]", "0",    "remove", "\"../..\"", "\"{}%s\""};

/// What the case in hand has been given, for the report.
std::string evidence;

std::string Noted(std::string given) {
    evidence += given + "\n";
    return given;
}

struct Span {
    std::size_t at = 0;
    std::size_t size = 0;
};

bool IsWordPart(char c) {
    // The cast is needed, as isalnum is undefined for a negative char. The extra marks keep -20 or
    // a path in one piece.
    return std::isalnum(static_cast<unsigned char>(c)) || Contains("_-./#", {&c, 1});
}

/// The parts of a text that can be changed without breaking its syntax.
struct Parts {
    // Each character that is no word part ends the word before it. In {"a": -20} this finds the
    // word a at 2, the number -20 at 6, and a group of 10 characters at 0.
    explicit Parts(std::string_view text) {
        std::vector<std::size_t> open;
        for (std::size_t at = 0, line = 0, word = 0; at < text.size(); ++at) {
            if (IsWordPart(text[at])) continue;
            if (at > word) (ParseReal(text.substr(word, at - word)) ? numbers : words).push_back({word, at - word});
            word = at + 1;

            if (text[at] == '[' || text[at] == '{') open.push_back(at);
            if ((text[at] == ']' || text[at] == '}') && !open.empty()) {
                groups.push_back({open.back(), at + 1 - open.back()});
                open.pop_back();
            }
            // The newline belongs to its line, so replacing a line with nothing removes it whole.
            if (text[at] == '\n') lines.push_back({line, at + 1 - line}), line = at + 1;
        }
    }

    std::vector<Span> numbers, words, groups, lines;
};

/// Reports the case in hand when the program dies, and ends one that does not.
class Guard {
public:
    Guard() {
        for (std::size_t i = 0; i < kFatal.size(); ++i) previous_[i] = std::signal(kFatal[i], Report);
    }
    ~Guard() {
        // The timer stops first; otherwise it could fire after its handler is gone and end the
        // program.
        AllowSeconds(0);
        for (std::size_t i = 0; i < kFatal.size(); ++i) std::signal(kFatal[i], previous_[i]);
    }

    /// Of processor time, so that a busy machine is no hang.
    static void AllowSeconds(int seconds) {
        // With no interval set, the limit fires once. A new call starts the time over, and 0 turns
        // it off.
        const itimerval limit{.it_value = {.tv_sec = seconds}};
        setitimer(ITIMER_VIRTUAL, &limit, nullptr);
    }

private:
    static constexpr std::array kFatal = {SIGSEGV, SIGABRT, SIGFPE, SIGVTALRM};

    static void Report(int signal) {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, evidence.data(), evidence.size());
        // With the default action back, raising the signal again ends the program by that same
        // signal.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    std::array<void (*)(int), kFatal.size()> previous_{};
};

// Linux gives the peak in kilobytes. It covers the whole life of the process and never falls, so
// earlier cases count as well.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss >> 10;
}

}  // namespace

// These changes are not noted, so a report has only the seed for them.
std::string Mutator::Bytes(std::string bytes) {
    for (int changes = random.Int(1, 5); changes > 0; --changes) ChangeBytes(bytes);
    return bytes;
}

std::string Mutator::Text(std::string text) {
    do {
        ChangeText(text);
    } while (random.Int(0, 3) == 0);
    return Noted(std::move(text));
}

int Mutator::Integer() {
    const int integer = random.Pick(kIntegers);
    Noted(std::to_string(integer));
    return integer;
}

void Mutator::ChangeBytes(std::string& bytes) {
    const int at = random.Int(0, static_cast<int>(bytes.size()));
    const int length = random.Int(1, 9);
    const char any = static_cast<char>(random.Bits());
    // An empty string can only grow, as other changes need a byte to work on.
    switch (bytes.empty() ? 0 : random.Int(0, 10)) {
        case 0: bytes.insert(at, length, any); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.resize(at); break;
        case 3:
            // Stops at the end of the data: with 10 bytes, a start at 7 and a length of 8, only 3
            // are filled.
            std::fill_n(bytes.begin() + at, std::min<std::size_t>(length, bytes.size() - at), any < 0 ? -1 : 0);
            break;
        case 4:
        case 5: bytes[at] = any; break;
        default: bytes[at] ^= static_cast<char>(1 << random.Int(0, 8));
    }
}

void Mutator::ChangeText(std::string& text) {
    // The spans are offsets into the text as it is now, so they serve for one replacement and are
    // found anew in each call.
    const Parts parts(text);
    const auto any = [&](const std::vector<Span>& spans) { return spans.empty() ? Span() : random.Pick(spans); };
    const auto copyOf = [&](Span span) { return text.substr(span.at, span.size); };
    const auto replace = [&](const std::vector<Span>& spans, const std::string& with) {
        const Span span = any(spans);
        spans.empty() ? ChangeBytes(text) : void(text.replace(span.at, span.size, with));
    };

    const int percent = random.Int(0, 100);
    // Each limit takes over where the one before ends: 62 is past 60 and below 65, so a word
    // becomes an odd value. From 90 on, bytes change without regard to syntax.
    if (percent < 25) return replace(parts.numbers, std::to_string(random.Pick(kIntegers)));
    if (percent < 50) return replace(parts.numbers, random.Pick(kReals));
    if (percent < 60) return replace(parts.words, copyOf(any(parts.words)));
    if (percent < 65) return replace(parts.words, random.Pick(kValues));
    if (percent < 70) return replace(parts.groups, random.Pick(kValues));
    if (percent < 76) return replace(parts.groups, copyOf(any(parts.groups)));
    // Nested 5000 deep, which tries a reader that calls itself for each level.
    if (percent < 77) return replace(parts.groups, std::string(5000, '[') + std::string(5000, ']'));
    if (percent < 86) return replace(parts.lines, "");
    if (percent < 90) return replace(parts.lines, copyOf(any(parts.lines)));
    ChangeBytes(text);
}

void ForEachMutation(int firstSeed, int count, FunctionRef<void(Mutator&)> attempt) {
    constexpr int kMostSeconds = kBriefSoak ? 120 : 15;
    constexpr long kMostMegabytes = kBriefSoak ? 3000 : 1000;

    const char* offset = std::getenv("QUARRY_MUTATION_SEED");
    // With 37 set and a first seed of 0, the case reported as 37 comes first. A setting that is
    // absent or no number counts as 0.
    firstSeed += ParseInt(offset ? offset : "").value_or(0);

    const Guard guard;
    // Stops at the first failure, so that the evidence printed below belongs to the case that
    // failed.
    for (int seed = firstSeed; seed < firstSeed + count && !testing::Test::HasFailure(); ++seed) {
        evidence = fmt::format("The case with seed {} was given:\n", seed);
        Guard::AllowSeconds(kMostSeconds);
        Mutator mutator(seed);
        attempt(mutator);
        EXPECT_LT(PeakMegabytes(), kMostMegabytes);
    }
    if (testing::Test::HasFailure()) fmt::print(stderr, "{}", evidence);
}

}  // namespace quarry

/*
 * Checks, awaits, prints and sets values by name, and calls operations of components. A claim
 * pairs a value's name with a comparison: `expect` tests it once, while `until` has the session
 * test it between frames. When either fails, the message quotes what the claim last found.
 */
#include "engine/reflect/ByName.h"
#include "playtest/Command.h"
#include "playtest/Comparison.h"
#include "playtest/Lookup.h"
#include "playtest/Values.h"

namespace quarry::playtest {
namespace {

constexpr float kUntilSeconds = 30;

/// "VALUE OP X", with what it last saw.
class Claim {
public:
    explicit Claim(Arguments& arguments)
        : value_(arguments.Word()), comparison_{arguments.Word(), ParseLiteral(arguments.Word())} {}

    /// A value that cannot be reached yet does not hold.
    bool Holds(const Session& session) {
        // These two exceptions only mean "not yet", so `until` keeps waiting. Others, such as the
        // Failure for a class that does not exist, pass through and end the wait at once.
        try {
            const Value seen = ReadValue(session, value_);
            finding_ = "saw " + seen.ToText();
            return comparison_.HoldsFor(seen);
        } catch (const Absent& absent) {
            finding_ = absent.what();
        } catch (const ByNameError& unreachable) {
            finding_ = unreachable.what();
        }
        return false;
    }

    const std::string& Finding() const { return finding_; }

private:
    std::string value_;
    Comparison comparison_;
    std::string finding_;
};

void Expect(Session& session, Arguments& arguments) {
    Claim claim(arguments);
    if (!claim.Holds(session)) throw Failure("{}", claim.Finding());
}

void Until(Session& session, Arguments& arguments) {
    Claim claim(arguments);
    // The claim has to take its three words first, as the limit stands behind them.
    const float seconds = arguments.Within(kUntilSeconds);
    if (session.Until([&] { return claim.Holds(session); }, seconds)) return;
    throw Failure("{} {}", claim.Finding(),
                  session.HasQuit() ? "when the game quit" : fmt::format("after {} s", seconds));
}

void Print(Session& session, Arguments& arguments) {
    fmt::print("{}\n", ReadValue(session, arguments.Word()).ToText());
    // Shows the line at once even when the output goes to a pipe or a file, where it would
    // otherwise sit in a buffer.
    std::fflush(stdout);
}

void Set(Session&, Arguments& arguments) {
    const std::string value = arguments.Word();
    WriteValue(value, arguments.Rest());
}

void Call(Session&, Arguments& arguments) {
    const Member operation = FindMember(arguments.Word());
    // The component is found first, because its class and the operation's name decide how the
    // words are parsed.
    const auto values = ParseArguments(operation.owner.Class(), operation.name, arguments.Rest());
    if (!TryCall(operation.owner, operation.name, values)) throw Failure("{} refused the arguments", operation.name);
}

// The first three only read values and also work after a quit; the two that change the game are
// not marked so.
const Command kExpect("expect VALUE OP X", Expect, Command::AfterQuit::Works);
const Command kUntil("until VALUE OP X [within S]", Until, Command::AfterQuit::Works);
const Command kPrint("print VALUE", Print, Command::AfterQuit::Works);
const Command kSet("set VALUE X", Set);
const Command kCall("call Class.Operation ARG...", Call);

}  // namespace
}  // namespace quarry::playtest

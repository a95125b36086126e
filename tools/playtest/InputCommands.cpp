/*
 * Adds the script's commands for keys and for turning the view, which register as the constants at
 * the end are constructed. Hold and Release only feed a key's change, while Press and Look use the
 * session's hands, which also play frames.
 */
#include "engine/input/InputFeed.h"
#include "playtest/Command.h"
#include "playtest/Lookup.h"

namespace quarry::playtest {
namespace {

Key TakeKey(Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto key = KeyNamed(name);
    // Reports the unknown name itself, where a missing word would bring up the usage.
    if (!key) throw Failure("unknown key '{}'", name);
    return *key;
}

void Hold(Session&, Arguments& arguments) {
    InputFeed::KeyDown(TakeKey(arguments));
}

void Release(Session&, Arguments& arguments) {
    InputFeed::KeyUp(TakeKey(arguments));
}

void Press(Session& session, Arguments& arguments) {
    session.hands.Press(TakeKey(arguments));
}

void Look(Session& session, Arguments& arguments) {
    session.hands.Look(arguments.TwoNumbers());
}

const Command kHold("hold KEY", Hold);
const Command kRelease("release KEY", Release);
const Command kPress("press KEY", Press);
const Command kLook("look DX DY", Look);

}  // namespace
}  // namespace quarry::playtest

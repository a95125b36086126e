#include "engine/base/Text.h"
#include "engine/ui/Inspect.h"
#include "playtest/Command.h"
#include "playtest/Lookup.h"

namespace quarry::playtest {
namespace {

/// An immediate-mode button is no object, so its text stands for its name.
Vec2 TakePoint(Arguments& arguments) {
    const std::string target = arguments.Word();
    if (const auto button = Inspect::GuiButtonPoint(Unquote(target))) return *button;
    return Gestures::PointOn(FindTarget(target));
}

void Tap(Session& session, Arguments& arguments) {
    session.hands.Tap(TakePoint(arguments));
}

void Drag(Session& session, Arguments& arguments) {
    const Vec2 from = TakePoint(arguments);
    session.hands.Drag(from, arguments.TwoNumbers());
}

const Command kTap("tap TARGET", Tap);
const Command kDrag("drag TARGET DX DY", Drag);

}  // namespace
}  // namespace quarry::playtest

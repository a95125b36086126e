#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Lists the keys while the player asks for help, and says how to ask when a level begins. Not for touch play.
class HelpText : public Behaviour {
public:
    Handle<Object> hint, list;
    float hintSeconds = 6;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace quarry

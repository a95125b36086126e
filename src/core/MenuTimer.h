#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Counts the real seconds spent in the menus, until a scene with a digit in its name opens.
class MenuTimer : public Behaviour {
public:
    int seconds = 0;

private:
    void OnStart() override;
    Routine TimeCounter();

    static inline Handle<MenuTimer> instance_;
};

}  // namespace quarry

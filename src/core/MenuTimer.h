#pragma once

#include "core/SecondsCounter.h"

namespace quarry {

/// Counts the real seconds spent in the menus, until a scene with a digit in its name opens.
class MenuTimer : public SecondsCounter {
private:
    void OnStart() override;

    static inline Handle<MenuTimer> instance_;
};

}  // namespace quarry

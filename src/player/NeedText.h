#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Shows hunger or thirst on the label beside it, in a colour that warns as it nears 100.
class NeedText : public Behaviour {
public:
    /// While there is nothing to worry about.
    Color textColor = kWhite;

    void Show(float points);

private:
    virtual std::string_view Caption() const = 0;
};

class HungerText : public NeedText {
    std::string_view Caption() const override { return "Hunger"; }
};

class ThirstText : public NeedText {
    std::string_view Caption() const override { return "Thirst"; }
};

}  // namespace quarry

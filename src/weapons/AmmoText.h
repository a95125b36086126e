#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The older ammunition label: shows two numbers that content writes, at a fixed share of the screen.
class AmmoText : public Behaviour {
public:
    int ammoGui = 0, ammoGui2 = 0;
    Color textColor = kWhite;
    /// Shares of the screen's width and height.
    float horizontalOffset = 0.95f, verticalOffset = 0.075f;
    float fontScale = 0.032f;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::optional<std::pair<int, int>> shown_;
};

}  // namespace quarry

#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Turns its object about the world's up axis.
class Spin : public Behaviour {
public:
    float speed = 10;  ///< degrees a second

private:
    void OnFrame() override;
};

}  // namespace quarry

#pragma once

#include "engine/scene/Component.h"

namespace quarry {

/// Lets any scene be the first of a run: the first one to be created brings in the objects that last the whole run.
class Boot : public Component {
public:
    /// Templates, spawned in this order.
    std::vector<Handle<Object>> lasting;

private:
    void OnCreate() override;
};

}  // namespace quarry

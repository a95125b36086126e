#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Transform.h"

namespace quarry {

class WalkableMesh;

/// Who a navigation mesh is made for, and how finely.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// Degrees.
    float maxSlope = 45;
    float stepHeight = 0.6f;
    float cellSize = 0.25f;
};

/// Gives its scene a navigation mesh, baked during the load from the colliders that are active, are no triggers
/// and belong to no body, character or agent. The mesh moves along with this component's object.
class NavMeshSurface : public Component {
public:
    NavMeshSettings settings;
    LayerMask layers = LayerMask::All();

private:
    struct Baking;

    std::function<void()> OnPrepare() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Baking> baking_;
};

namespace NavMesh {

/// The nearest point of the navigation mesh, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// The way that an agent would take.
struct Way {
    Vec3 nextCorner;
    /// As near to the goal as it gets.
    Vec3 end;
    float length;
};

/// None when `from` is not near the mesh.
std::optional<Way> FindWay(Vec3 from, Vec3 to);

}  // namespace NavMesh

}  // namespace quarry

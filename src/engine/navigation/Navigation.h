#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Run.h"

namespace quarry {

class WalkableMesh;

/// The mesh in use, which is that of the surface enabled last, and the agents that walk on it.
class Navigation : public System {
public:
    static Navigation& Current() { return Run::Get<Navigation>(); }

    /// The mesh was baked while `anchor` stood at `bakedAt`, and follows it from there.
    void Use(std::shared_ptr<WalkableMesh> mesh, Transform& anchor, Vec3 bakedAt);
    void Release(const WalkableMesh* mesh);

    const std::shared_ptr<WalkableMesh>& Mesh() const { return mesh_; }
    /// From the mesh's own space to the world.
    Vec3 Shift() const { return anchor_ ? anchor_->Position() - bakedAt_ : kZero; }

    void Add(NavMeshAgent& agent) { agents_.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

    void OnStage(Stage stage) override;

private:
    /// For each of them, the velocity with which it makes way for all the others.
    static std::vector<Vec3> Shoves(const std::vector<NavMeshAgent*>& walkers);
    /// The velocity with which `agent` makes way for `other`.
    static Vec3 GiveWay(const NavMeshAgent& agent, const NavMeshAgent& other);
    /// How far beyond touching an agent notices another.
    static float LookAhead(const NavMeshAgent& agent);

    std::shared_ptr<WalkableMesh> mesh_;
    Handle<Transform> anchor_;
    Vec3 bakedAt_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace quarry

/*
 * Bakes a scene's navigation mesh and answers questions about the current one. `OnPrepare` gathers
 * the terrain and returns the baking as a separate job, which has to run before `OnEnable` hands
 * the mesh to `Navigation`. The mesh keeps its baked coordinates, so queries subtract the shift on
 * the way in and add it to each point on the way out.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"
#include "engine/navigation/Terrain.h"
#include "engine/navigation/WalkableMesh.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"

namespace quarry {

// Shared by the component and its baking job. `mesh` is null until the job has run.
struct NavMeshSurface::Baking {
    Vec3 bakedAt;
    std::shared_ptr<WalkableMesh> mesh;
};

REFLECT(NavMeshSettings, CONFIGURED(agentRadius, agentHeight, maxSlope, stepHeight, cellSize));
REFLECT(NavMeshSurface, CONFIGURED(settings, layers));

std::function<void()> NavMeshSurface::OnPrepare() {
    Terrain terrain;
    for (const Handle<Object>& root : Scenes::RootsBeside(object())) terrain.Gather(*root, layers);
    baking_ = std::make_shared<Baking>(Baking{transform().Position()});
    // The job owns its terrain and a copy of the settings and shares the result, so it never
    // touches the component.
    return [baking = baking_, terrain = std::move(terrain), settings = settings] {
        baking->mesh = WalkableMesh::Bake(terrain, settings);
    };
}

void NavMeshSurface::OnEnable() {
    // One that was spawned has had no load to bake in.
    if (!baking_) OnPrepare()();
    Navigation::Current().Use(baking_->mesh, transform(), baking_->bakedAt);
}

void NavMeshSurface::OnDisable() {
    Navigation::Current().Release(baking_->mesh.get());
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    constexpr float kFarthest = 1e5f;
    const Navigation& navigation = Navigation::Current();
    // Written as a negation so that a NaN distance is refused as well.
    if (!navigation.Mesh() || !IsFinite(point) || !(maxDistance >= 0)) return std::nullopt;
    const Vec3 local = point - navigation.Shift();
    const auto spot = navigation.Mesh()->Nearest(local, Vec3(std::min(maxDistance, kFarthest)));
    // The search takes a reach per axis, but the limit is a straight distance: a spot 1 away on
    // both x and z is 1.41 away.
    if (!spot || Distance(spot->point, local) > maxDistance) return std::nullopt;
    return spot->point + navigation.Shift();
}

std::optional<NavMesh::Way> NavMesh::FindWay(Vec3 from, Vec3 to) {
    constexpr Vec3 kReach{3, 2, 3};
    const Navigation& navigation = Navigation::Current();
    const Vec3 shift = navigation.Shift();
    Route route;
    // The order matters: the route must enter a mesh that exists before it can plan on it.
    if (!navigation.Mesh() || !route.Enter(navigation.Mesh(), from - shift, kReach, -1) || !route.Plan(to - shift)) {
        return std::nullopt;
    }
    // The shift is a plain move, so the length needs no correction.
    return Way{route.NextCorner() + shift, route.End() + shift, route.Length()};
}

}  // namespace quarry

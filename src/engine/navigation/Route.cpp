/*
 * Keeps an agent's position and path in a Detour corridor, a chain of polygons that starts with
 * the one underfoot. Enter has to succeed before MoveTo or Plan, as both use the mesh unchecked.
 * target_ tells whether there is a path; each change to the path or the position along it ends in
 * Measure, which refreshes the next corner and the length.
 */
#include "engine/navigation/Route.h"

namespace quarry {
namespace {

// A search that finds a longer way returns only its first part, and FallsShort then holds.
constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 64;

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

Route::Route() {
    // A corridor wants one place to spare.
    corridor_.init(kMostPolygons + 1);
}

bool Route::Enter(std::shared_ptr<WalkableMesh> mesh, Vec3 point, Vec3 reach, int areaMask) {
    // Only the low 16 bits count, so -1 allows everything. Bake gives its polygons flag 1, so a
    // mask of 2 finds no ground.
    filter_.setIncludeFlags(static_cast<unsigned short>(areaMask));
    const std::optional<Spot> spot = mesh ? mesh->Nearest(point, reach, filter_) : std::nullopt;
    if (!spot) return false;
    // Comes after the search, so that a failed one leaves the old mesh and path in place.
    Leave();
    mesh_ = std::move(mesh);
    corridor_.reset(spot->polygon, &spot->point.x);
    return true;
}

void Route::Leave() {
    Forget();
    mesh_.reset();
}

Vec3 Route::Position() const {
    return ToVec3(corridor_.getPos());
}

Vec3 Route::End() const {
    return target_ ? ToVec3(corridor_.getTarget()) : Position();
}

void Route::MoveTo(Vec3 point) {
    corridor_.movePosition(&point.x, &mesh_->Query(), &filter_);
    // Without a path the corridor is cut back to the polygon underfoot, or it would grow with each
    // move.
    if (!target_) return Forget();
    // The polygons that the search chose are not always the straightest way; cut across where the view is clear.
    constexpr float kShortcutRange = 30;
    const Vec3 end = End();
    corridor_.optimizePathVisibility(&end.x, kShortcutRange, &mesh_->Query(), &filter_);
    Measure();
}

bool Route::Plan(Vec3 target) {
    if (target_ == target && !FallsShort()) return true;
    std::optional<Spot> goal;
    // Tries a small box first, as it is cheap: a target 10 units off the mesh is missed at 2 and
    // found at 32.
    for (float reach : {2.f, 32.f, 4096.f}) {
        if (!goal) goal = mesh_->Nearest(target, Vec3(reach), filter_);
    }
    if (!goal) return false;

    const std::vector<dtPolyRef> polygons = FindPolygons(*goal);
    if (polygons.empty()) return false;
    Vec3 end;
    // When the goal cannot be reached, the last polygon is another one, and the path ends at its
    // point nearest to the goal.
    mesh_->Query().closestPointOnPoly(polygons.back(), &goal->point.x, &end.x, nullptr);
    corridor_.setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
    // Set only now, because FindPolygons compares the new goal with the old one.
    target_ = target;
    goalPolygon_ = goal->polygon;
    Measure();
    return true;
}

std::vector<dtPolyRef> Route::FindPolygons(const Spot& goal) const {
    // Chasers set their destination every frame, and it seldom leaves its polygon.
    if (target_ && goal.polygon == goalPolygon_)
        return {corridor_.getPath(), corridor_.getPath() + corridor_.getPathCount()};
    dtPolyRef polygons[kMostPolygons];
    int count = 0;
    mesh_->Query().findPath(corridor_.getFirstPoly(), goal.polygon, corridor_.getPos(), &goal.point.x, &filter_,
                            polygons, &count, kMostPolygons);
    return {polygons, polygons + count};
}

void Route::Forget() {
    target_.reset();
    length_ = 0;
    // Before the first Enter the corridor has no polygon to be reset to.
    if (!mesh_) return;
    const Vec3 position = Position();
    corridor_.reset(corridor_.getFirstPoly(), &position.x);
}

void Route::Measure() {
    float corners[3 * kMostCorners];
    unsigned char flags[kMostCorners];
    dtPolyRef polygons[kMostCorners];
    const int count = corridor_.findCorners(corners, flags, polygons, kMostCorners, &mesh_->Query(), &filter_);

    nextCorner_ = count > 0 ? ToVec3(corners) : End();
    length_ = 0;
    Vec3 from = Position();
    // The extra round adds the leg from the last corner to the end. From (0, 0, 0) by (3, 0, 0) to
    // (3, 0, 4) makes 3 + 4 = 7.
    for (int i = 0; i <= count; ++i) {
        const Vec3 to = i < count ? ToVec3(&corners[3 * i]) : End();
        length_ += quarry::Length(Flat(to - std::exchange(from, to)));
    }
}

}  // namespace quarry

/*
 * Holds the mesh in use and moves its agents once in each Navigate stage. Agents that cannot get
 * onto the mesh sit the frame out; for the rest, Shoves adds up how each gives way to its
 * neighbours, and Advance applies that on top of the agent's own steering.
 */
#include "engine/navigation/Navigation.h"

#include "engine/scene/Time.h"

namespace quarry {
namespace {

/// The share of an overlap that an agent clears in a second.
constexpr float kPartingRate = 12;
/// Seconds that an agent looks ahead, for each grade of avoidance.
constexpr float kForesight = 0.15f;
constexpr float kSidestepShare = 0.7f;

}  // namespace

void Navigation::Use(std::shared_ptr<WalkableMesh> mesh, Transform& anchor, Vec3 bakedAt) {
    mesh_ = std::move(mesh);
    anchor_ = anchor;
    bakedAt_ = bakedAt;
}

// A surface may let go after another has taken over, and the newer mesh must then stay.
void Navigation::Release(const WalkableMesh* mesh) {
    if (mesh_.get() == mesh) mesh_.reset();
}

void Navigation::OnStage(Stage stage) {
    if (stage != Stage::Navigate || !mesh_) return;

    std::vector<NavMeshAgent*> walkers = agents_;
    std::erase_if(walkers, [](NavMeshAgent* agent) { return !agent->FollowTransform(); });
    // All shoves are worked out before anyone moves, so that the result does not depend on the
    // order of the agents.
    const std::vector<Vec3> shoves = Shoves(walkers);
    for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->Advance(Time::Delta(), shoves[i]);
}

std::vector<Vec3> Navigation::Shoves(const std::vector<NavMeshAgent*>& walkers) {
    std::vector<Vec3> places;
    // Using the widest radius keeps the quick test in the loop below from dropping a pair that
    // GiveWay would act on.
    float widest = 0;
    for (const NavMeshAgent* walker : walkers) {
        places.push_back(Flat(walker->placedAt_));
        widest = std::max(widest, walker->radius);
    }

    std::vector<Vec3> shoves(walkers.size());
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        // Most pairs of a crowd are far apart, and this rules them out cheaply.
        const float reach = walkers[i]->radius + widest + LookAhead(*walkers[i]);
        for (std::size_t j = 0; j < walkers.size(); ++j) {
            if (SqrLength(places[j] - places[i]) < reach * reach) shoves[i] += GiveWay(*walkers[i], *walkers[j]);
        }
    }
    return shoves;
}

float Navigation::LookAhead(const NavMeshAgent& agent) {
    // At speed 3.5, High looks 3.5 * 0.15 * 4 = 2.1 units ahead, and None looks 0.
    return Length(agent.velocity_) * kForesight * static_cast<float>(agent.obstacleAvoidanceType);
}

Vec3 Navigation::GiveWay(const NavMeshAgent& agent, const NavMeshAgent& other) {
    const Vec3 offset = other.placedAt_ - agent.placedAt_;
    const float room = agent.radius + other.radius;
    const float speed = Length(agent.velocity_);
    const float notice = room + LookAhead(agent);
    if (SqrLength(Flat(offset)) >= notice * notice || offset.y > agent.height || offset.y < -other.height) return kZero;
    // Shoves pairs each agent with itself too. Agents of equal priority both give way.
    if (&agent == &other || agent.obstacleAvoidanceType == ObstacleAvoidance::None ||
        agent.avoidancePriority < other.avoidancePriority) {
        return kZero;
    }

    const float distance = Length(Flat(offset));
    Vec3 towards = Normalize(Flat(offset));
    // Two agents on the same spot have no direction between them; their serials send them opposite
    // ways.
    if (towards == kZero) towards = agent.Serial() < other.Serial() ? kRight : kLeft;
    // Radii of 0.5 at a distance of 0.9 overlap by 0.1, which gives a push of 1.2 units a second.
    Vec3 shove = -towards * std::max(0.f, room - distance) * kPartingRate;

    // Pushing alone would leave two that meet head on standing nose to nose.
    const Vec3 heading = Normalize(agent.velocity_), right = Cross(kUp, heading);
    const float aside = Dot(offset, right);
    // Sidesteps only for someone ahead, in its lane and nearer than the end of its path. An agent
    // at rest has no heading and never does.
    if (Dot(offset, heading) > 0 && std::abs(aside) < room && distance < agent.RemainingDistance()) {
        shove -= right * Sign(aside) * speed * kSidestepShare * (1 - std::abs(aside) / room);
    }
    return shove;
}

}  // namespace quarry

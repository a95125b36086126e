/*
 * Connects a tank to the player and the cube manager in the scene when SetTankReferences is
 * called, logging a missing component and setting the links that can still be set. GetVelocity
 * reads the player's rigidbody each frame.
 */
#include "enemies/tank/GetTankReferences.h"

#include "core/Layers.h"
#include "enemies/tank/TankAIController.h"
#include "enemies/tank/TankStateController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "level/CubePickupManager.h"

namespace quarry {
namespace {

Handle<Object> ChoosePlayer() {
    const auto players = FindAllByTag(Tag::Player);
    for (int index = 0; const auto& player : players) Log::Info("name: {0}, index: {1}", player->Name(), index++);
    if (players.empty()) return {};
    // With several objects tagged as player the second one found is taken, with one that one, and
    // with none the handle is empty.
    return players[players.size() > 1 ? 1 : 0];
}

template <class T>
Handle<T> Expected(Handle<T> component, std::string_view complaint) {
    if (!component) Log::Info("{}", complaint);
    return component;
}

}  // namespace

REFLECT(GetTankReferences, OPERATIONS(SetTankReferences));
REFLECT(GetVelocity, CONFIGURED(player), STATE(velocity, linearVelocity));

void GetTankReferences::SetTankReferences() {
    Log::Info("Setting Tank References");
    const auto meter = Expected(Get<GetVelocity>(), "GetVelocity component not found");
    const auto states = Expected(GetInChildren<TankStateController>(), "TankStateController component not found");
    const auto driver = Expected(GetInChildren<TankAIController>(), "Tank AI Controller component not found");
    const Handle<Object> player = ChoosePlayer();
    const Handle<Object> cubes = FindByName("CubePickupManager");

    if (meter && player) meter->player = player->Get<Rigidbody>();
    if (states && player) states->player = player->transform();
    if (driver && cubes) driver->CubeManager = cubes->Get<CubePickupManager>();
}

void GetVelocity::OnFrame() {
    // Without a player the velocity falls to zero rather than keeping its last value. A velocity
    // of (3, 0, 4) gives a `linearVelocity` of 5.
    velocity = player ? player->Velocity() : kZero;
    linearVelocity = Length(velocity);
}

}  // namespace quarry

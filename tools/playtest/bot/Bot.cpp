#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "level/PointSystemManager.h"
#include "level/UISaveMe.h"
#include "player/FPSPlayer.h"
#include "playtest/Command.h"
#include "playtest/bot/Controls.h"
#include "playtest/bot/Senses.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry::playtest {
namespace {

/// Clears a level with keys and mouse alone. It walks only where the navigation mesh leads, so a level that it can
/// win needs no jump, ladder or ride to reach a place from which each enemy can be shot.
class Bot {
public:
    explicit Bot(Session& session) : session_(session) {}

    void Fight(float withinSeconds) {
        const double deadline = session_.Elapsed() + withinSeconds;
        const bool training = SceneManagement::IsTutorial();
        while (training ? SceneManagement::IsTutorial() : !PointSystemManager::LevelHasEnded()) {
            player_ = Locator::Get<FPSPlayer>();
            inventory_ = Locator::Get<PlayerWeapons>();
            if (!player_ || !inventory_ || session_.HasQuit()) throw Failure("no level is being played");
            if (session_.Elapsed() > deadline) throw Failure("{}", Plight());

            if (Time::Scale() == 0) {
                AnswerPopup();
            } else {
                Play();
                controls_.Send();
                session_.Frames(1);
            }
        }
    }

private:
    static constexpr float kShootingRange = 45;
    /// It keeps closing in on a target that is farther away than this.
    static constexpr float kComfortableRange = 16;
    /// How far it goes out of its way for a pickup while it can still shoot.
    static constexpr float kLongestDetour = 25;
    /// It goes on after a target that is out of sight, or it would dither where one comes into view.
    static constexpr float kPursuitSeconds = 2;
    static constexpr int kFramesBetweenPlans = 20;

    void AnswerPopup() {
        controls_.LetGo();
        session_.Wait(1.1f);  // the revive ignores taps in its first second
        if (const auto revive = FindFirst<UISaveMe>()) {
            session_.hands.Tap(Gestures::PointOn(*revive->saveButtonGameObject));
            if (!session_.Until([] { return Time::Scale() > 0; }, 20)) throw Failure("the revive did not come");
        } else if (Time::Scale() == 0) {
            session_.hands.Press(Key::Back);
        }
    }

    void Play() {
        if (Time::FrameCount() % kFramesBetweenPlans == 0) Plan();
        if (inventory_->activeWeapon != Senses::BestWeapon(*inventory_) && !inventory_->switching)
            controls_.Pump(Key::Tab);

        const std::optional<Vec3> shot = target_ && target_->Running() ? Senses::ClearShotAt(*target_) : std::nullopt;
        if (shot) {
            Engage(*shot);
        } else if (goal_) {
            const Vec3 heading = Advance(goal_->Position());
            Controls::TurnTo(*player_, Eyes() + Normalize(Flat(heading)) * 10.f);
        }
    }

    void Plan() {
        const auto enemies = Senses::Enemies(*player_);
        const Handle<Weapon> weapon = Senses::BestWeapon(*inventory_);
        const bool armed = weapon && !weapon->Swings() && !weapon->unarmed;
        const float reach = armed ? std::min(weapon->range(), kShootingRange) : 6;

        const auto visible = std::ranges::find_if(enemies, [&](const Handle<Collider>& enemy) {
            return Distance(enemy->transform().Position(), Eyes()) < reach && Senses::ClearShotAt(*enemy);
        });
        if (visible != enemies.end()) {
            target_ = *visible;
            lastSeenTime_ = Time::Now();
        } else if (Time::Now() > lastSeenTime_ + kPursuitSeconds) {
            target_ = nullptr;
        }

        std::vector<Handle<Transform>> places;
        for (const Handle<Collider>& enemy : enemies) places.emplace_back(enemy->transform());
        goal_ = target_ && target_->Running() ? NearestOnFoot({target_->transform()}, kInfinity) : nullptr;
        if (!goal_) goal_ = NearestOnFoot(Senses::Supplies(*player_, *inventory_), armed ? kLongestDetour : kInfinity);
        if (!goal_) goal_ = NearestOnFoot(places, kInfinity);
        if (!goal_ && !places.empty()) goal_ = places.front();
    }

    Handle<Transform> NearestOnFoot(const std::vector<Handle<Transform>>& places, float within) const {
        Handle<Transform> nearest;
        for (const Handle<Transform>& place : places) {
            const float distance =
                Senses::WalkingDistance(Senses::Feet(*player_), place->Position()).value_or(kInfinity);
            if (distance >= within) continue;
            within = distance;
            nearest = place;
        }
        return nearest;
    }

    void Engage(Vec3 point) {
        const float distance = Distance(point, Eyes());
        const float degreesOff = Controls::TurnTo(*player_, point);
        const Handle<Weapon> weapon = inventory_->activeWeapon;
        if (weapon && degreesOff < Degrees(std::atan2(target_->WorldBounds().Size().x * 0.6f, distance))) {
            weapon->semiAuto || weapon->burstFire ? controls_.Pump(Key::Mouse1) : controls_.Hold(Key::Mouse1);
        }

        if (Length(Flat(point - Eyes())) > (weapon && weapon->Swings() ? 1.5f : kComfortableRange)) {
            Advance(target_->transform().Position());
        } else {
            Sidestep(point);
        }
    }

    /// Weaves from side to side, where there is ground for it.
    void Sidestep(Vec3 facing) {
        const Vec3 side = Normalize(Cross(kUp, Flat(facing - Eyes()))) * (Repeat(Time::Now(), 3) < 1.5f ? 1.f : -1.f);
        if (NavMesh::SamplePosition(Senses::Feet(*player_) + side * 1.5f, 0.4f)) controls_.Walk(side);
    }

    /// Takes a step on the way to a place, and returns its direction.
    Vec3 Advance(Vec3 place) {
        const Vec3 feet = Senses::Feet(*player_);
        const auto way = NavMesh::FindWay(feet, place);
        const Vec3 heading = (way && way->length > 0.3f ? way->nextCorner : place) - feet;

        if (Distance(feet, lastProgress_) > 1) {
            lastProgress_ = feet;
            lastProgressTime_ = Time::Now();
        } else if (Time::Now() > lastProgressTime_ + 2) {
            escape_ = Flat(session_.random.OnUnitSphere());
            lastProgressTime_ = Time::Now();
            escapeUntil_ = Time::Now() + session_.random.Real(0.4f, 1.6f);
        }

        const bool stuck = Time::Now() < escapeUntil_;
        if (stuck) controls_.Pump(Key::Space);
        controls_.Walk(stuck ? escape_ : heading);
        return heading;
    }

    static Vec3 Eyes() { return Camera::Main()->transform().Position(); }

    std::string Plight() const {
        std::string text = "the level is not won; the player is at " + Value(Senses::Feet(*player_)).ToText();
        for (const Handle<Collider>& enemy : Senses::Enemies(*player_)) {
            text +=
                fmt::format(", \"{}\" at {}", enemy->object().Name(), Value(enemy->transform().Position()).ToText());
        }
        return text;
    }

    Session& session_;
    Controls controls_;
    Handle<FPSPlayer> player_;
    Handle<PlayerWeapons> inventory_;

    /// What it shoots at, and where it goes when it has nothing to shoot at.
    Handle<Collider> target_;
    Handle<Transform> goal_;
    float lastSeenTime_ = 0;

    Vec3 lastProgress_{kInfinity};
    float lastProgressTime_ = 0;
    Vec3 escape_;
    float escapeUntil_ = 0;
};

constexpr float kUsualLimit = 600;

const Command kFight("fight [within S]",
                     [](Session& session, Arguments& arguments) { Bot(session).Fight(arguments.Within(kUsualLimit)); });

}  // namespace
}  // namespace quarry::playtest

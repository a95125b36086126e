/*
 * Drives whole game sessions with scripts and random input, and looks for what shows only over
 * time: errors, dead ends, runs that differ under one seed, and objects or memory left behind.
 * Each test builds a Session, directly or through PlayOut, and feeds it script lines through Play.
 * Where a test needs facts from along the way, a Watch gathers them while the session runs. The
 * session's journal collects the errors and is checked once play is over.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <set>

#include "core/BackButton.h"
#include "core/SceneManagement.h"
#include "enemies/CharacterDamage.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Text.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFile.h"
#include "level/PointSystemManager.h"
#include "level/ResultScreenController.h"
#include "player/FPSPlayer.h"
#include "playtest/DeadEnds.h"
#include "playtest/Script.h"
#include "soak/Effort.h"

namespace quarry::playtest {
namespace {

using testing::IsEmpty;

void UnlockEverything(Session& session) {
    for (int level = 1; level <= 18; ++level) Play(session, fmt::format("set pref.levelUnlocked{} 1", level));
    Play(session, "set pref.locksChanged 1\nset pref.CubesPickup 5000");
}

/// The seed, and whether it is offline.
class Monkey : public testing::TestWithParam<std::tuple<int, bool>> {};

/// Left to itself a monkey seldom dies and never wins.
void DecideTheFight(Session& session) {
    // Nothing is decided outside a level, under a popup or after the end, and no random number is
    // drawn then.
    if (!SceneManagement::IsLevel() || BackButton::TopPopup() || PointSystemManager::LevelHasEnded()) return;
    // A 0 kills the player and a 1 clears the level; on other draws the fight goes on.
    switch (session.random.Int(0, 4)) {
        case 0: return Play(session, "call FPSPlayer.ApplyDamage 1000");
        case 1:
            for (const auto& enemy : FindByName("Enemies")->transform().Children()) Destroy(enemy->object());
            session.Wait(session.random.Real(4, 12));  // about when the results open
    }
}

TEST_P(Monkey, MeetsNoErrorAndNoDeadEnd) {
    constexpr int kSeconds = Effort(20 * 60), kBoutsBetweenWaysHome = 20;
    const auto [seed, offline] = GetParam();
    // Each pair of parameters gets a seed of its own: 3 online gives 6, and 3 offline gives 7.
    // Even parameters play by touch.
    Session session(
        {.seed = static_cast<std::uint64_t>(seed * 2 + offline), .touch = seed % 2 == 0, .offline = offline});
    // Seed 1 keeps the locks of a new player.
    if (seed > 1) UnlockEverything(session);

    // Declared before the watch, which holds a reference to it until the test ends.
    std::set<std::string> visited;
    const Session::Watch tourist(session, [&] {
        visited.insert(SceneManagement::IsLevel() ? "a level" : Scenes::ActiveName());
        if (FindFirst<ResultScreenController>()) visited.insert("the results");
    });
    const DeadEnds deadEnds(session);

    for (int bout = 1; session.Elapsed() < kSeconds; ++bout) {
        Play(session, "monkey 5");
        DecideTheFight(session);
        if (bout % kBoutsBetweenWaysHome == 0) FindTheWayHome(session);
    }
    // The loop can stop up to 19 bouts after the last way home, so the state it ends in is tried
    // too.
    FindTheWayHome(session);
    session.Finish();

    EXPECT_THAT(session.journal.Errors(), IsEmpty());
    // A brief run lasts 60 seconds instead of 1200, too short to count on meeting all of these.
    if (kBriefSoak) return;
    EXPECT_THAT(visited, testing::IsSupersetOf({"a level", "the results", "WeaponUpgrade", "LevelSelect", "Tutorial"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Combine(testing::Range(1, 6), testing::Bool()));

/// All that a run comes to.
struct Outcome {
    /// One digest a second of every object's name, switch and exact pose.
    std::vector<std::size_t> moments;
    SavedValues save;
};

// Joins name, switch and the raw bytes of the pose for each object in tree order, and hashes the
// whole. With raw bytes a difference in the last bit counts, which printed numbers could round
// away. The hash is sure to repeat only within one process, so digests are to be compared there
// and not stored.
std::size_t Digest() {
    std::string all;
    for (const Handle<Object>& root : Scenes::Roots()) {
        ForEachInTree(*root, [&](Object& object) {
            const Vec3 place = object.transform().Position();
            const Quat turn = object.transform().Rotation();
            all += object.Name() + (object.Active() ? '+' : '-');
            all.append(reinterpret_cast<const char*>(&place), sizeof place);
            all.append(reinterpret_cast<const char*>(&turn), sizeof turn);
        });
    }
    return std::hash<std::string>()(all);
}

// Each run has a folder of its own, so that the second does not start from the save of the first.
// The folder is declared before the session and so outlives it.
Outcome PlayOut(RunOptions options, const std::string& script) {
    const TemporaryFolder folder;
    options.dataFolder = folder.Path();
    Session session(options);

    Outcome outcome;
    const Session::Watch recorder(session, [&] {
        if (Time::FrameCount() % Session::kFramesPerSecond == 0) outcome.moments.push_back(Digest());
    });
    // Whatever the script stores, the save then holds at least this value.
    Play(session, script + "\nset pref.Played 1");
    session.Finish();

    EXPECT_THAT(session.journal.Errors(), IsEmpty());
    outcome.save = SaveFile::OpenToRead(folder.Path() + "/preferences.db").Read();
    return outcome;
}

/// The demo, and the script.
class SameSeed : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(SameSeed, GivesTheSameRun) {
    const auto& [demo, opening] = GetParam();
    // The monkey gets 40 without a demo and 10 with one. In a brief run these shrink to 2 and 0,
    // and the lower limit makes both 3.
    const std::string script = fmt::format("{}\nmonkey {}", opening, std::max(Effort(demo.empty() ? 40 : 10), 3));
    const Outcome first = PlayOut({.demo = demo, .seed = 7}, script);
    const Outcome again = PlayOut({.demo = demo, .seed = 7}, script);
    EXPECT_EQ(first.moments, again.moments);
    EXPECT_EQ(first.save, again.save);
    if (demo == "brawler") {
        // Equal digests prove nothing if the digest is blind, so another seed has to give other
        // moments.
        EXPECT_NE(first.moments, PlayOut({.demo = demo, .seed = 8}, script).moments) << "the digest misses changes";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SameSeed,
                         testing::Values(std::pair("", "load Level1\nfight\nwait 15\nrestart"),
                                         std::pair("", "load Level6\nhold W\nhold F\nwait 20"),
                                         std::pair("derby", "hold W\nwait 3"), std::pair("shmup", ""),
                                         std::pair("brawler", "")),
                         [](const auto& test) { return std::to_string(test.index); });

std::map<std::string, std::size_t> Census() {
    return {{"objects", Run::Get<World>().ObjectCount()},
            {"routines and delayed calls", Run::Get<Scheduler>().PendingCount()},
            {"colliders", PhysicsWorld::Synced().Tree().Size()},
            {"bodies", FindAll<Rigidbody>().size()},
            {"sounds", Run::Get<Mixer>().PlaybackCount()}};
}

// glibc counts blocks that are mapped on their own apart from the rest of the heap, so both are
// added.
std::size_t BytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(SceneLoads, LeaveNothingBehind) {
    constexpr int kRounds = kBriefSoak ? 2 : 20;
    /// For tables that have grown once, and what a later fight is the first to need.
    constexpr std::size_t kSlackBytes = 256 << 10;

    Session session;
    UnlockEverything(session);
    session.Wait(60);  // for what is timed from the launch
    const auto playTenScenes = [&] {
        for (const char* scene : {"Level1", "LevelSelect", "WeaponUpgrade", "Tutorial", "LevelSelect1", "Level7",
                                  "Cinematic", "Level5", "Credits", "Menu"}) {
            Play(session, fmt::format("load {}\nhold F\nwait 0.3", scene));
            for (const auto& enemy : FindAll<CharacterDamage>()) enemy->object().Send("Die");
            Play(session, "wait 0.3\nrelease F");
        }
        session.Wait(12);  // for the last sounds and delayed calls
        session.journal.BeginRun();
    };

    // The first round fills what is loaded once and kept. Each round ends in the Menu after the
    // same wait, so the counts taken here can be compared exactly with those after the last.
    playTenScenes();
    const auto counts = Census();
    const std::size_t bytes = BytesInUse();
    for (int round = 1; round < kRounds; ++round) playTenScenes();

    EXPECT_EQ(Census(), counts);
    // The slack covers all later rounds together: 262144 bytes over 19 rounds is about 13800 a
    // round, so a steady leak above that fails.
    EXPECT_LE(BytesInUse(), bytes + kSlackBytes);
    EXPECT_THAT(session.journal.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quarry::playtest

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/Locator.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/render/Offscreen.h"
#include "playtest/Script.h"

namespace quarry::playtest {
namespace {

/// Level6's casting court, where the most enemies and vehicles are in reach at once.
constexpr std::string_view kEnterCourt = "call FPSRigidBodyWalker.Teleport 0 1.2 70";

/// The player outlasts any run, since a popup would stop the game.
void OpenLevel(Session& session, int level) {
    Play(session, fmt::format("load Level{}\nset FPSPlayer.hitPoints 1000000\nwait 3", level));
}

void TimeFrames(benchmark::State& state, Session& session) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.Frames(1);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99Ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["timesRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / Session::kFramesPerSecond, benchmark::Counter::kIsRate);
}

/// From a fresh save to the result screen, loading and the bot's own thinking included.
void WinQuarry(benchmark::State& state) {
    double secondsPlayed = 0;
    for (auto _ : state) {
        Session session;
        Play(session, "load Level1\nfight");
        secondsPlayed += session.Elapsed();
    }
    state.counters["timesRealTime"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}
BENCHMARK(WinQuarry)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void PlayFoundry(benchmark::State& state) {
    Session session;
    OpenLevel(session, 6);
    Play(session, kEnterCourt);
    TimeFrames(state, session);
}
BENCHMARK(PlayFoundry)->Iterations(60 * Session::kFramesPerSecond)->Unit(benchmark::kMillisecond);

/// So many riflemen in place of the level's enemies, all within reach of the player.
void PlayCrowd(benchmark::State& state) {
    Session session;
    OpenLevel(session, 6);
    FindByName("NPCVehicles")->SetActive(false);
    const Handle<EnemyManager> manager = Locator::Get<EnemyManager>();
    for (const Handle<Transform>& enemy : manager->transform().Children()) enemy->object().SetActive(false);
    for (int count = 0; count < state.range(); ++count) {
        const Vec3 place{session.random.Real(-10, 10), 0, session.random.Real(52, 66)};
        Spawn(LoadTemplate("enemies/rifleman"), place, {}, manager->transform());
    }
    manager->FindEnemies();
    manager->SetEnemies();
    Play(session, kEnterCourt);
    TimeFrames(state, session);
}
BENCHMARK(PlayCrowd)->Arg(20)->Arg(200)->Iterations(10 * Session::kFramesPerSecond)->Unit(benchmark::kMillisecond);

/// At 1280 x 720, from the start, where the whole level lies ahead.
void DrawLevel(benchmark::State& state) {
    Session session;
    OpenLevel(session, static_cast<int>(state.range()));
    const DrawStats first = session.Screen().Draw();
    state.counters["drawCalls"] = first.drawCalls;
    state.counters["triangles"] = first.triangles;
    for (auto _ : state) {
        session.Frames(1);
        session.Screen().Draw();
    }
    state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(DrawLevel)->DenseRange(1, 6)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry::playtest

/*
 * Keeps, for each step, a list of running behaviours ordered by class order and then by creation,
 * and calls their hooks from it. `Join` only adds to a waiting part, which `Walk` merges in before
 * its pass, so hooks may start other behaviours while a list is being read. The bits in `listed_`
 * and `uninterested_` on the behaviour decide where it is entered.
 */
#include "engine/scene/FrameLists.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace quarry {

void FrameLists::Join(Behaviour& behaviour) {
    const Entry entry{Run::Get<World>().OrderOf(behaviour.Class()), behaviour.Serial(), behaviour};
    for (Step step : {kStart, kPhysicsStep, kFrame, kLateFrame, kImmediateDraw}) {
        // Without this test, a behaviour switched off and on again between two walks would be
        // listed twice and called twice.
        if ((behaviour.listed_ | behaviour.uninterested_) & Bit(step)) continue;
        behaviour.listed_ |= Bit(step);
        lists_[step].joined.push_back(entry);
    }
}

void FrameLists::StartNewcomers() {
    // Starting may create more. The limit keeps something that copies itself from stalling the frame for ever.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds && !lists_[kStart].joined.empty(); ++round) Walk(kStart);
}

void FrameLists::Take(Step step) {
    StartNewcomers();
    Walk(step);
}

bool FrameLists::Wants(const Entry& entry, Step step) {
    const Behaviour* behaviour = entry.behaviour.Find();
    return behaviour && behaviour->Running() && !(behaviour->uninterested_ & Bit(step));
}

void FrameLists::Walk(Step step) {
    auto& [sorted, joined] = lists_[step];
    if (!joined.empty()) {
        std::sort(joined.begin(), joined.end());
        const auto middle = sorted.insert(sorted.end(), joined.begin(), joined.end());
        std::inplace_merge(sorted.begin(), middle, sorted.end());
        joined.clear();
    }

    // Survivors are moved forward in place. If the second of three entries drops out, the third
    // lands in slot 1 and the list shrinks to 2.
    std::size_t kept = 0;
    for (const Entry& entry : sorted) {
        if (Wants(entry, step)) Call(*entry.behaviour, step);
        // Asked again because the call may have stopped, destroyed or declined the behaviour.
        if (Wants(entry, step)) {
            sorted[kept++] = entry;
        } else if (entry.behaviour) {
            // With its bit cleared, a living behaviour can be listed again by a later `Join`.
            entry.behaviour->listed_ &= ~Bit(step);
        }
    }
    sorted.resize(kept);
}

void FrameLists::Call(Behaviour& behaviour, Step step) {
    struct Hook {
        std::string_view name;
        void (Behaviour::*call)();
    };
    static constexpr Hook kHooks[kStepCount] = {{"OnStart", &Behaviour::OnStart},
                                                {"OnPhysicsStep", &Behaviour::OnPhysicsStep},
                                                {"OnFrame", &Behaviour::OnFrame},
                                                {"OnLateFrame", &Behaviour::OnLateFrame},
                                                {"OnImmediateDraw", &Behaviour::OnImmediateDraw}};
    if (step == kStart) {
        behaviour.started_ = true;
        // Declining makes `Walk` drop the entry after this call, so `OnStart` runs once.
        Decline(behaviour, kStart);
    }
    // Newcomers left over when the rounds run out are skipped here but stay listed.
    if (behaviour.started_) Guarded(behaviour, kHooks[step].name, [&] { (behaviour.*kHooks[step].call)(); });
}

}  // namespace quarry

/*
 * Starts the game and plays it frame by frame. All time passes through Frames, which counts each
 * frame and then calls the watchers, so both carry on over restarts.
 */
#include "playtest/Session.h"

#include "engine/host/Folders.h"
#include "engine/render/Offscreen.h"

namespace quarry::playtest {
namespace {

int FramesIn(float seconds) {
    return RoundToInt(double{seconds} * Session::kFramesPerSecond);
}

}  // namespace

// `random` is declared before `options_`, so the seed is read before the options are moved away.
Session::Session(RunOptions options, bool verbose)
    : journal(verbose), random(~options.seed), options_(std::move(options)) {
    if (options_.contentFolders.empty()) options_.contentFolders = {FolderBesideProgram("content")};
    if (options_.dataFolder.empty()) options_.dataFolder = freshSave_.Path();
    Launch();
}

Session::~Session() = default;

void Session::Launch() {
    journal.BeginRun();
    run_ = std::make_unique<Run>(options_);
    run_->Open();
    Frames(1);
}

void Session::Restart(std::optional<DateTime> date) {
    options_.startDate = date.value_or(DateTime::Now());
    // The old run must be gone first, or Launch would build the new one beside it.
    run_.reset();
    Launch();
}

void Session::Frames(int count) {
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        run_->Frame(1.0 / kFramesPerSecond);
        ++framesPlayed_;
        for (const auto& look : looks_) look();
    }
}

void Session::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

bool Session::Until(FunctionRef<bool()> done, float withinSeconds) {
    // The condition is asked before the first frame and again after the last: 0.5 s allows 30
    // frames and up to 31 checks.
    for (int framesLeft = FramesIn(withinSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0 || HasQuit()) return false;
        Frames(1);
    }
    return true;
}

Offscreen& Session::Screen() {
    if (!screen_) screen_ = std::make_unique<Offscreen>();
    return *screen_;
}

}  // namespace quarry::playtest

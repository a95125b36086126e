#pragma once

#include <initializer_list>

namespace quarry {

/// The state of a key or a button, with its changes as both frames and physics steps see them.
class Switch {
public:
    struct Edges {
        bool pressed = false;
        bool released = false;
    };

    bool Held() const { return held_; }
    const Edges& InFrame() const { return frame_; }
    const Edges& InStep() const { return step_; }
    bool ChangedInFrame() const { return frame_.pressed || frame_.released; }

    void Set(bool held) {
        if (held == held_) return;
        held_ = held;
        for (Edges* edges : {&frame_, &awaitingStep_}) (held ? edges->pressed : edges->released) = true;
    }

    /// While time stands still no step is coming, and what is pressed in a menu must not act once it closes.
    void BeginFrame(bool timeRuns) {
        frame_ = {};
        if (!timeRuns) awaitingStep_ = {};
    }
    void BeginStep() {
        step_ = awaitingStep_;
        awaitingStep_ = {};
    }

private:
    bool held_ = false;
    Edges frame_;
    Edges step_;
    Edges awaitingStep_;
};

}  // namespace quarry

#pragma once

namespace quarry {

/// What `Time` reads and the frame advances. Doubles, so that hours of frames add up exactly enough.
struct Clock {
    /// Lets a wait for 0.2f seconds end after exactly twelve sixtieths.
    static constexpr double kSlack = 1e-6;
    static constexpr float kStep = 0.02f;

    double game = 0;
    double real = 0;
    /// The game time up to which physics has been stepped.
    double stepped = 0;
    double sceneOpened = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inStep = false;
    int frame = 0;
    int targetFrameRate = 60;

    static Clock& Current();

    void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due.
    bool BeginStep();
};

}  // namespace quarry

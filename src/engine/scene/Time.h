#pragma once

/// The run's clocks, in seconds. All of them advance with the frames that the host feeds, never with the wall.
namespace quarry::Time {

/// Game time since the run began. Inside a physics step, the time of that step.
float Now();
/// Game time that this frame covers. Inside a physics step, the step's length.
float Delta();
float SinceSceneLoad();

/// The same, unaffected by the time scale.
float Real();
float RealDelta();

int FrameCount();

float Scale();
void SetScale(float scale);

/// The game time of one physics step.
float Step();
bool InPhysicsStep();

/// Frames a second that the host should aim for.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace quarry::Time

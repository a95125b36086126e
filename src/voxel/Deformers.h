#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// Works on a volume in a sphere that grows from its own object by one voxel a step. It switches that object off at
/// its start, works once something switches it on, and switches it off again at `StopRadius`.
class GrowingSphere : public Behaviour {
public:
    Handle<Volume> KubrixVolume;
    /// Seconds.
    float StepDelay = 0.1f;
    float StartRadius = 0;
    float StopRadius = 0;

    float radius = 0;

protected:
    void OnStart() override;
    /// Visits the voxels whose centres lie within the sphere, with those centres.
    void ForEachVoxelInside(FunctionRef<void(KubrixPoint, Vec3)> visit) const;

private:
    void OnFrame() override;
    virtual void Step() = 0;

    float currentTime_ = 0;
};

/// Empties the volume's current frame at its start, and builds it up again.
class Constructor : public GrowingSphere {
public:
    void Construct();

private:
    void OnStart() override;
    void Step() override { Construct(); }

    VoxelGrid originalVoxels_;
};

/// Takes the volume's current frame apart.
class Destructor : public GrowingSphere {
public:
    /// The voxels fly towards the destructor as particles.
    bool CreateParticles = false;

    void Destruct();

private:
    void Step() override { Destruct(); }
};

/// Keeps adding, or hiding, random voxels of the volume on its object.
class RandomDeformer : public Behaviour {
public:
    /// Its highest layers are never drawn.
    KubrixBox ConstrainBox;
    bool ConstrainToBox = false;
    bool AddVoxels = false;
    /// Seconds.
    float Interval = 1;
    int NumVoxels = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Volume> voxelObject_;
    float currentTime_ = 0;
};

/// An opaque one, from the run's random sequence.
Color32 RandomVoxelColor();

}  // namespace Kubrix

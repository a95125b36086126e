#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/reflect/CallText.h"

namespace quarry {

/// What a clip does when its time runs out.
enum class WrapMode {
    Once,  ///< stops, rewinds, and leaves its last pose standing
    Loop,
    PingPong,
    Hold,  ///< goes on playing the end that it reached, so that it can be turned round
};

/// Keyed curves on the objects below an animated one, with events. The format is in docs/content.md.
struct AnimationClip : Asset {
    static constexpr std::string_view kFolder = "clips";

    enum class Aspect { Position, Rotation, Scale, Active, Field };

    /// The curves that drive one aspect of one object.
    struct Track {
        struct Axis {
            int index;
            Curve curve;
        };

        /// The name of a descendant, a path that begins with one, or "." for the animated object.
        std::string target;
        /// A model that lacks the target goes without this track.
        bool optional = false;
        Aspect aspect = Aspect::Field;
        /// Adds to the rest pose, or multiplies its scale, rather than replacing it.
        bool relative = false;
        /// For a field: the component's class and the path from there.
        std::string component;
        std::string field;
        std::vector<Axis> axes;
        Node where;
    };

    /// A call that names no class goes to every component of the animated object that has the operation.
    struct Cue : CallText {
        float time;
        Node where;
    };

    /// How far the clip has carried its figure since it began: right, up, forward, and degrees to the right.
    struct Travel {
        Curve x, y, z, turn;
    };

    /// In seconds, above 0.
    float length = 1;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> events;
    std::optional<Travel> travel;

    void Load(const Node& node) override;

    /// The place in the clip that `time` seconds of playing lead to.
    float TimeWithin(float time, WrapMode mode) const;
    /// Visits, in the order of playing, the stretches of the clip that lie between two such times.
    void ForEachStretch(float from, float to, WrapMode mode, FunctionRef<void(float from, float to)> visit) const;
};

}  // namespace quarry

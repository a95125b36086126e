#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/ByName.h"
#include "engine/scene/Transform.h"

namespace quarry {

/// The nearest descendant of that name, or the end of a path that begins with one; "." is `root` itself.
Handle<Transform> FindBelow(Transform& root, std::string_view path);

/// The values that clips drive below one object, and the mixing of clips into them. A clip's names are looked up
/// once, when it is first mixed; whatever a value is at that moment counts as its rest.
class Rig {
public:
    explicit Rig(Transform& root) : root_(root) {}

    /// Weights that add up to less than 1 leave the remainder to the lower layers, and last to the rest pose.
    void Mix(const AnimationClip& clip, float time, float weight);
    /// What is mixed from now on lies below what has been mixed so far.
    void NextLayer();
    /// Writes the mixture, and puts what the last one drove and this one does not back to rest.
    void Apply();

private:
    /// One number.
    struct Channel {
        float rest = 0;
        float layerSum = 0;
        float layerWeight = 0;
        float sum = 0;
        /// The weight that the higher layers have left over.
        float uncovered = 1;
        bool wasDriven = false;

        void CloseLayer();
        /// The mixed value; none when it is not the rig's to write. Readies the channel for the next frame.
        std::optional<float> Take();
    };

    /// One aspect of an object, or one field.
    struct Output {
        AnimationClip::Aspect aspect;
        Handle<Component> target;
        std::string fieldName;
        std::optional<FieldPath> field;
        Value::Kind kind = Value::Kind::Vector;
        int channelCount = 3;
        std::array<Channel, 4> channels;

        std::array<float, 4> Read() const;
        void Write(const std::array<float, 4>& numbers) const;
    };

    /// A curve gives its channel `factor * curve + offset`.
    struct Link {
        const Curve* curve;
        int output;
        int channel;
        float factor = 1;
        float offset = 0;
    };

    struct Binding {
        const AnimationClip* clip;
        std::vector<Link> links;
    };

    const std::vector<Link>& LinksOf(const AnimationClip& clip);
    void Bind(const AnimationClip::Track& track, std::vector<Link>& links);
    int OutputFor(const AnimationClip::Track& track, Component& target);

    Transform& root_;
    std::vector<Output> outputs_;
    std::vector<Binding> bindings_;
};

}  // namespace quarry

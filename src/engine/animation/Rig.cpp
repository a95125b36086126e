/*
 * Mixes animation clips into numbers and writes those to transforms, objects and component fields.
 * A frame calls Mix for the clips of the highest layer, NextLayer before each lower one, and Apply
 * once at the end. The first Mix of a clip binds its tracks to outputs, which clips that drive the
 * same thing share; later ones reuse the links. Each channel gathers a layer, folds it into what
 * the layers above left uncovered, and resets when Apply takes its value.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Log.h"

namespace quarry {
namespace {

using Aspect = AnimationClip::Aspect;
using Numbers = std::array<float, 4>;

Numbers NumbersOf(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}

Numbers NumbersOf(const Value& value) {
    if (value.Holds() == Value::Kind::Vector) return NumbersOf(value.Vector());
    if (value.Holds() != Value::Kind::Color) return {static_cast<float>(value.Number())};
    const Color color = value.AsColor();
    return {color.r, color.g, color.b, color.a};
}

// Four numbers do not tell what they stand for, so the kind does. A flag switches at one half: a
// mixture of 0.5 is on, 0.49 is off.
Value ValueOf(const Numbers& n, Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Flag: return n[0] >= 0.5f;
        case Value::Kind::Vector: return Vec3(n[0], n[1], n[2]);
        case Value::Kind::Color: return Color{n[0], n[1], n[2], n[3]};
        default: return n[0];
    }
}

// Kinds that cannot be animated have 0 channels, which makes Bind refuse a field track that has
// any keys.
int ChannelCount(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Flag:
        case Value::Kind::Number: return 1;
        case Value::Kind::Vector: return 3;
        case Value::Kind::Color: return 4;
        default: return 0;
    }
}

/// From -180 to 180, so that a limb that rests a little behind zero does not swing the long way round.
Vec3 SignedAngles(Vec3 angles) {
    // An angle of 350 becomes -10, so halfway to 10 is 0 and not 180.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

}  // namespace

Handle<Transform> FindBelow(Transform& root, std::string_view path) {
    if (path == ".") return root;

    std::vector<Transform*> byDepth{&root};
    // The list grows inside the loop, so it goes by index; an iterator would not survive the
    // insertion. Children join at the back, so every transform of one depth is asked before any
    // deeper one.
    for (std::size_t i = 0; i < byDepth.size(); ++i) {
        if (const Handle<Transform> found = byDepth[i]->Find(path)) return found;
        const std::vector<Transform*>& children = byDepth[i]->ChildrenInPlace();
        byDepth.insert(byDepth.end(), children.begin(), children.end());
    }
    return {};
}

void Rig::Mix(const AnimationClip& clip, float time, float weight) {
    for (const Link& link : LinksOf(clip)) {
        Channel& channel = outputs_[link.output].channels[link.channel];
        // Only sums here: 10 at weight 0.25 and 20 at 0.75 make 17.5 with a weight of 1.
        // CloseLayer deals with weights that add up to something else.
        channel.layerSum += weight * (link.factor * link.curve->At(time) + link.offset);
        channel.layerWeight += weight;
    }
}

void Rig::NextLayer() {
    for (Output& output : outputs_) {
        for (Channel& channel : output.channels) channel.CloseLayer();
    }
}

void Rig::Apply() {
    for (Output& output : outputs_) {
        std::optional<Numbers> numbers;
        for (int i = 0; i < output.channelCount; ++i) {
            // Taken before the target is looked at, so that the channel is reset even when its
            // object is gone.
            const std::optional<float> value = output.channels[i].Take();
            if (!value || !output.target) continue;
            // Reads the current values once, at the first channel to be written, so that the
            // others go back unchanged. An output with nothing to write is neither read nor
            // written.
            if (!numbers) numbers = output.Read();
            (*numbers)[i] = *value;
        }
        if (numbers) output.Write(*numbers);
    }
}

void Rig::Channel::CloseLayer() {
    if (layerWeight <= 0) return;
    // Weights above 1 are averaged; smaller ones already count only their share. A top layer of 10
    // at 0.25 gives 2.5 and leaves 0.75; a full layer of 20 below adds 15, and nothing is left for
    // the layers under it.
    sum += uncovered * (layerWeight > 1 ? layerSum / layerWeight : layerSum);
    uncovered *= 1 - std::min(layerWeight, 1.f);
    layerSum = layerWeight = 0;
}

std::optional<float> Rig::Channel::Take() {
    // Folds in the last layer, so Apply needs no NextLayer before it.
    CloseLayer();
    const bool driven = uncovered < 1;
    // The exchange stands first because it must run every time to remember this frame. A channel
    // that has just lost its last clip passes once more, with no sum and all of it uncovered,
    // which yields its rest; after that it yields nothing.
    if (!std::exchange(wasDriven, driven) && !driven) return std::nullopt;
    // With a sum of 2.5, 0.75 uncovered and a rest of 4, the value is 5.5. Both sums start afresh
    // for the next frame.
    return std::exchange(sum, 0) + std::exchange(uncovered, 1) * rest;
}

/// The axes that no clip drives stay as code has set them. Angles are the exception: reading them back is slow, and
/// changes all three once the pitch passes 90.
Numbers Rig::Output::Read() const {
    switch (aspect) {
        case Aspect::Position: return NumbersOf(target->transform().LocalPosition());
        case Aspect::Rotation: return {channels[0].rest, channels[1].rest, channels[2].rest, 0};
        case Aspect::Scale: return NumbersOf(target->transform().LocalScale());
        case Aspect::Active: return NumbersOf(Value(target->object().ActiveSelf()));
        case Aspect::Field: break;
    }
    // `field` is set whenever the aspect is Field, since OutputFor fills it before the first Read.
    return NumbersOf(field->Read(*target));
}

void Rig::Output::Write(const Numbers& numbers) const {
    const Vec3 vector{numbers[0], numbers[1], numbers[2]};
    switch (aspect) {
        case Aspect::Position: return target->transform().SetLocalPosition(vector);
        case Aspect::Rotation: return target->transform().SetLocalAngles(vector);
        case Aspect::Scale: return target->transform().SetLocalScale(vector);
        case Aspect::Active: return target->object().SetActive(ValueOf(numbers, kind).Flag());
        case Aspect::Field: return field->Write(*target, ValueOf(numbers, kind));
    }
}

// Clips are told apart by address, and links point at their curves, so a clip must stay in place
// for as long as the rig may mix it. The result is good until another clip is bound.
const std::vector<Rig::Link>& Rig::LinksOf(const AnimationClip& clip) {
    const auto known = std::ranges::find(bindings_, &clip, &Binding::clip);
    if (known != bindings_.end()) return known->links;

    // The binding is stored before its tracks are tried, so a track that fails is logged once and
    // not on every Mix. The remaining tracks still play.
    std::vector<Link>& links = bindings_.emplace_back(Binding{&clip}).links;
    for (const AnimationClip::Track& track : clip.tracks) {
        try {
            Bind(track, links);
        } catch (const ByNameError& error) {
            Log::Error("{}: cannot animate '{}': {}", track.where.Where(), root_.object().Name(), error.what());
        }
    }
    return links;
}

void Rig::Bind(const AnimationClip::Track& track, std::vector<Link>& links) {
    Handle<Component> target = FindBelow(root_, track.target);
    // Other aspects work on the transform that was found, or through it on its object; a field
    // needs the named component beside it.
    if (target && track.aspect == Aspect::Field) target = target->object().Get(track.component);
    // An optional track may lack its target without a word; any other is reported by LinksOf.
    if (!target && track.optional) return;
    if (!target) {
        const std::string with = track.component.empty() ? "" : " with a " + track.component;
        throw ByNameError(fmt::format("it has no '{}'{}", track.target, with));
    }

    const int index = OutputFor(track, *target);
    const Output& output = outputs_[index];
    const int count = static_cast<int>(track.axes.size());
    // One curve fewer than the channels is allowed, so a colour takes 3 or 4, as when its alpha is
    // left alone.
    if (track.aspect == Aspect::Field && (count > output.channelCount || count < output.channelCount - 1)) {
        throw ByNameError(fmt::format("the keys do not suit '{}'", track.field));
    }

    for (const auto& [axis, curve] : track.axes) {
        Link& link = links.emplace_back(Link{&curve, index, axis});
        // A relative scale multiplies the rest, others add to it: 1.5 on a scale of 2 gives 3,
        // while 1 on a position of 5 gives 6.
        if (track.relative) (track.aspect == Aspect::Scale ? link.factor : link.offset) = output.channels[axis].rest;
    }
}

// Two clips that drive the same thing must get the same output, or their weights would not meet
// and the later write would win. An index is returned because `outputs_` may move as it grows.
int Rig::OutputFor(const AnimationClip::Track& track, Component& target) {
    const auto known = std::ranges::find_if(outputs_, [&](const Output& output) {
        return output.target.Find() == &target && output.aspect == track.aspect && output.fieldName == track.field;
    });
    if (known != outputs_.end()) return static_cast<int>(known - outputs_.begin());

    Output output{track.aspect, target, track.field};
    if (track.aspect == Aspect::Active) output.kind = Value::Kind::Flag;
    // The field's present value tells its kind, which settles the channel count. Position,
    // rotation and scale keep the default of a vector with 3.
    if (track.aspect == Aspect::Field) output.kind = output.field.emplace(track.field).Read(target).Holds();
    output.channelCount = ChannelCount(output.kind);

    const bool angles = track.aspect == Aspect::Rotation;
    // Angles cannot come from Read, which answers with the channels' rest, and that is only being
    // set here.
    const Numbers rest = angles ? NumbersOf(SignedAngles(target.transform().LocalAngles())) : output.Read();
    for (std::size_t i = 0; i < rest.size(); ++i) output.channels[i].rest = rest[i];

    // Joins the list only when complete, so an error above leaves no half-made output behind.
    outputs_.push_back(std::move(output));
    return static_cast<int>(outputs_.size()) - 1;
}

}  // namespace quarry

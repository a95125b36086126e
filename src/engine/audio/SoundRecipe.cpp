/*
 * Reads a sound from its content node into a `SoundRecipe`, which the synthesizer later plays.
 * `FromNode` takes the keys of the sound as a whole, then has each layer read in turn; a layer's
 * notes come either from a score or from a single `length`. Each layer reports when its turn ends,
 * and the latest of these becomes the sound's length, which a sound that does not loop extends
 * until its notes and echo have died away. Mistakes in the content end the reading with an error.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/base/Text.h"
#include "engine/content/Optional.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(Wave, sine, triangle, square, pulse, saw, noise);

namespace {

constexpr float kShortest = 0.001f;
constexpr float kLongest = 180;
constexpr float kConcertA = 440;
constexpr float kDefaultStep = 0.125f;
/// A drone overlaps its own start by this much, fading across.
constexpr float kDroneOverlap = 0.05f;
/// An echo has died away once it is this much weaker than the sound.
constexpr float kFaintEcho = 0.01f;

constexpr std::string_view kSoundKeys[] = {"volume", "loop", "echo", "step", "length"};

/// A letter, perhaps # or b, and an octave: "F#4".
std::optional<float> OctaveOfNote(std::string_view name) {
    // The place of a letter is its semitone above C: D is at 2, F at 5, B at 11. The gaps are the
    // black keys, which is why a space is refused as a name.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertASemitone = 4 * 12 + 9;
    if (name.size() < 2 || name[0] == ' ' || kScale.find(name[0]) == std::string_view::npos) return std::nullopt;

    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;

    // "F#4" is 48 + 5 + 1 = 54, three semitones below A4 at 57, so it lies a quarter of an octave
    // under 440 Hz, at about 370. "Cb4" comes to 47, the same as "B3".
    const int semitone = *octave * 12 + static_cast<int>(kScale.find(name[0])) + accidental;
    return std::log2(kConcertA) + static_cast<float>(semitone - kConcertASemitone) / 12;
}

std::optional<Curve> ReadFrequency(const Node& node) {
    if (!node) return std::nullopt;
    // Notes and plain hertz may be mixed: "A4" and 440 both become about 8.78 octaves.
    return Curve::Parse(node, 1, Ease::Linear, [](const Node& value) {
        const std::optional<float> note = OctaveOfNote(value.Text());
        return note ? *note : std::log2(RealOr(value, 0, 1, 20000));
    });
}

SoundLayer::Wobble ReadWobble(const Node& node, float deepest) {
    if (!node) return {};
    if (!node.IsList() || node.Items().size() != 2) node.Fail("expected [rate, depth]");
    return {RealOr(node.Items()[0], 0, 0, 1000), RealOr(node.Items()[1], 0, 0, deepest)};
}

/// Lays a layer's notes end to end.
class ScoreReader {
public:
    // Keeps a reference to the layer's `notes`, so the layer's node must outlive the reader.
    ScoreReader(const Node& layer, float step)
        : score_(layer["notes"]), step_(step), ring_(RealOr(layer["ring"], 0, 0, kLongest)) {}

    /// Returns when the last step ends.
    float Read(float start, int repeats, std::vector<SoundLayer::Note>& notes) const {
        std::string text = score_.Text();
        std::ranges::replace_if(
            text, [](char c) { return c == '|' || c == '\n'; }, ' ');

        // Counts steps and not seconds, so that rounding does not add up over a long score.
        double steps = 0;
        const auto now = [&] { return static_cast<float>(start + steps * step_); };
        for (int round = 0; round < repeats; ++round) {
            for (const std::string& word : SplitWords(text)) {
                steps += ReadWord(word, now(), notes);
                // Checked after every word, so a large `repeat` stops here before it piles up
                // notes.
                if (now() > kLongest) score_.Fail(fmt::format("a sound lasts {} seconds at most", kLongest));
            }
        }
        return now();
    }

private:
    /// Returns how many steps the word takes.
    double ReadWord(const std::string& word, float start, std::vector<SoundLayer::Note>& notes) const {
        const std::vector<std::string> parts = Split(word, ':');
        const double steps = parts.size() == 1 ? 1 : ParseReal(parts[1]).value_or(0);
        // A number that cannot be read counts as 0 and fails here too. The limit is half the
        // shortest step, so that a step of exactly that length is not lost to rounding.
        if (parts.size() > 2 || steps * step_ < kShortest / 2) score_.Fail(fmt::format("'{}' has no length", word));
        if (parts[0] == ".") return steps;

        // With a step of 0.125, "C4+E4:2" adds two notes that start together and last 0.25 seconds
        // plus the ring. The ring does not delay the next word.
        for (const std::string& name : Split(parts[0], '+')) {
            const std::optional<float> octave = OctaveOfNote(name);
            if (!octave && name != "x") score_.Fail(fmt::format("'{}' is not a note", name));
            notes.push_back({start, static_cast<float>(steps * step_) + ring_, octave});
        }
        return steps;
    }

    const Node& score_;
    float step_;
    float ring_;
};

void ReadTone(const Node& node, SoundLayer& layer) {
    layer.wave = EnumOr(node["wave"], layer.wave);
    layer.volume = RealOr(node["volume"], layer.volume, 0, 100);
    layer.pitch = ReadFrequency(node["pitch"]);
    // Noise without a pitch is left untuned, and so draws a new value at every sample.
    if (!layer.pitch && layer.wave != Wave::noise) layer.pitch = std::log2(kConcertA);
    layer.lowpass = ReadFrequency(node["lowpass"]);
    layer.highpass = ReadFrequency(node["highpass"]);
    // The depth of a vibrato is in semitones, that of a tremolo a share of the volume: at 1 it
    // dips to silence.
    layer.vibrato = ReadWobble(node["vibrato"], 48);
    layer.tremolo = ReadWobble(node["tremolo"], 1);
    layer.drive = RealOr(node["drive"], 0, 0, 100);

    // The envelope divides by attack, release and decay, so none of them may be 0.
    layer.attack = std::max(RealOr(node["attack"], layer.attack, 0, kLongest), kShortest);
    layer.release = std::max(RealOr(node["release"], layer.release, 0, kLongest), kShortest);
    if (node["decay"]) layer.decay = std::max(RealOr(node["decay"], 0, 0, kLongest), kShortest);
    layer.sustain = RealOr(node["sustain"], layer.sustain, 0, 1);
}

/// Returns when the layer's turn is over, which is before its last note has rung out.
float ReadLayer(const Node& node, const Node& sound, bool loop, SoundLayer& layer) {
    node.AllowOnly({"wave", "volume", "pitch", "lowpass", "highpass", "vibrato", "tremolo", "drive", "attack", "decay",
                    "sustain", "release", "at", "length", "notes", "step", "repeat", "ring"});
    ReadTone(node, layer);
    // A layer's own `step` or `length` wins over the sound's.
    const auto seconds = [&](std::string_view key) -> const Node& { return node[key] ? node[key] : sound[key]; };
    const float start = RealOr(node["at"], 0, 0, kLongest);

    if (node["notes"]) {
        const ScoreReader score(node, RealOr(seconds("step"), kDefaultStep, kShortest, kLongest));
        return score.Read(start, RoundToInt(RealOr(node["repeat"], 1, 1, 1000)), layer.notes);
    }

    if (!seconds("length")) node.Fail("a layer needs 'notes' or a 'length'");
    const float length = RealOr(seconds("length"), 0, kShortest, kLongest);
    // A loop whose length comes from the sound, not from the layer, is held throughout without a
    // gap.
    const bool drone = loop && !node["length"];
    if (drone) {
        // These replace what the layer asked for. At a length of 2 the note lasts 2.05 seconds,
        // and its last 0.05 wraps to the start, where it falls as the attack rises; the two add up
        // to a steady level.
        layer.attack = layer.release = kDroneOverlap;
        layer.sustain = 1;
    }
    layer.notes.push_back({start, drone ? length + kDroneOverlap : length});
    return start + length;
}

/// The layers of a sound; without `layers`, the keys that are not the sound's own make up its only one.
std::vector<Node> LayersOf(const Node& sound) {
    if (sound["layers"]) {
        sound.AllowOnly({"layers", "volume", "loop", "echo", "step", "length"});
        return sound["layers"].Items();
    }
    // `step` and `length` are taken out as well, but the layer still finds them through the sound.
    // Since `length` is then not its own, a looping sound in this short form becomes a drone.
    // `volume` sets the peak of the whole and not the layer's.
    std::vector<Node::Entry> own = sound.Entries();
    std::erase_if(own, [](const Node::Entry& entry) { return std::ranges::count(kSoundKeys, entry.key.Text()) > 0; });
    return {Node::Map(std::move(own), sound)};
}

float LastSound(const SoundRecipe& recipe) {
    float end = 0;
    for (const SoundLayer& layer : recipe.layers) {
        for (const SoundLayer::Note& note : layer.notes) end = std::max(end, note.start + note.length);
    }
    if (recipe.echoFeedback == 0) return end;
    // At a feedback of 0.5 the sixth echo is the last above a hundredth, so a delay of 0.25 adds
    // 1.5 seconds.
    return end + recipe.echoDelay * std::floor(std::log(kFaintEcho) / std::log(recipe.echoFeedback));
}

}  // namespace

SoundRecipe SoundRecipe::FromNode(const Node& node) {
    SoundRecipe recipe;
    recipe.peak = RealOr(node["volume"], recipe.peak, 0, 1);
    recipe.loop = FlagOr(node["loop"], false);
    if (const Node& echo = node["echo"]) {
        echo.AllowOnly({"delay", "feedback"});
        // The shortest delay keeps the echo's delay line from being empty, and a feedback below 1
        // lets it die away.
        recipe.echoDelay = RealOr(echo.Require("delay"), 0, kShortest, 2);
        recipe.echoFeedback = RealOr(echo.Require("feedback"), 0, 0, 0.9f);
    }

    for (const Node& layer : LayersOf(node)) {
        recipe.length = std::max(recipe.length, ReadLayer(layer, node, recipe.loop, recipe.layers.emplace_back()));
    }
    // Without layers, or with nothing but empty scores that start at 0, there is no time to fill.
    if (recipe.length == 0) node.Fail("a sound needs a layer that plays something");
    // If the steps end at 2 seconds and the last note rings for 0.5 more, a loop stays at 2 and
    // the ring is mixed into its start; otherwise the sound lasts 2.5.
    recipe.length = recipe.loop ? RealOr(node["length"], recipe.length, kShortest, kLongest)
                                : std::max(recipe.length, LastSound(recipe));
    return recipe;
}

}  // namespace quarry

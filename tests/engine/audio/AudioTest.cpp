/*
 * Checks sound at three depths: YAML recipes synthesized to samples, audio sources seen through
 * the mixer's voices, and a real OpenAL device that records to a wave file. Recipes go through
 * Sound, and the samples are then judged by pitch, peak and the step between neighbours. Sources
 * come from OpenSpeaker, and Heard lets a frame pass before it hands out the voices. The recording
 * test sets environment variables for the whole process before the device is opened.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Node.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using Samples = std::span<const float>;
using testing::IsEmpty;
using testing::SizeIs;
using namespace std::chrono_literals;

// Takes seconds. Start and length are rounded to whole samples separately, and subspan does not
// check bounds, so both must stay within the clip.
Samples During(Samples samples, float from, float to) {
    return samples.subspan(RoundToInt(from * AudioClip::kSampleRate), RoundToInt((to - from) * AudioClip::kSampleRate));
}

float Peak(Samples samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LargestJump(Samples samples) {
    float jump = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    return jump;
}

// Counts the rises through zero and divides by the duration. A cycle cut off at the edge goes
// uncounted: a quarter of a second at 440 Hz holds 110 cycles, and missing one gives 436, which is
// why callers leave a few hertz of room.
float Hertz(Samples samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(cycles) * AudioClip::kSampleRate / static_cast<float>(samples.size());
}

class AudioTest : public SceneTest {
protected:
    AssetPtr<AudioClip> Sound(std::string_view yaml) {
        Game();
        return Assets::Load<AudioClip>(Node::Parse(yaml, "sound"));
    }

    /// A source with a tone of one second, and a listener at the origin.
    AudioSource& OpenSpeaker(const std::string& fields = "") {
        // The extra fields are spliced in as bare "key: value" pairs within the AudioSource
        // mapping. With none given, a trailing comma is left, which YAML allows in a flow mapping.
        OpenObjects("Ears: {AudioListener: {}}\nSpeaker: {AudioSource: {clip: {length: 1, sustain: 1}, " + fields +
                    "}}");
        return Named<AudioSource>("Speaker");
    }

    // The frame comes first so that changes made to a source since the last one show in the
    // voices. What is returned is the mixer's own list, not a copy.
    const std::vector<Voice>& Heard() {
        Frames(1);
        return Run::Get<Mixer>().Voices();
    }
};

TEST_F(AudioTest, NotesSoundInTuneAndInTime) {
    for (const std::string wave : {"sine", "triangle", "square", "pulse", "saw"}) {
        SCOPED_TRACE(wave);
        // Four steps of 0.25 s make the length of 1: A4 takes the first, the dot is a silent
        // second, and C#6:2 holds for the last two. The bar takes no time.
        const auto tune = Sound("{notes: 'A4 . | C#6:2', step: 0.25, sustain: 1, volume: 0.5, wave: " + wave + "}");
        const std::vector<float> samples = tune->Synthesize();
        EXPECT_EQ(tune->Length(), 1);
        ASSERT_THAT(samples, SizeIs(AudioClip::kSampleRate));
        EXPECT_NEAR(Hertz(During(samples, 0, 0.25f)), 440, 6);
        EXPECT_EQ(Peak(During(samples, 0.25f, 0.5f)), 0);
        EXPECT_NEAR(Hertz(During(samples, 0.5f, 1)), 1108.7f, 6);
        EXPECT_FLOAT_EQ(Peak(samples), 0.5f);
    }
}

TEST_F(AudioTest, SweepsFiltersEnvelopesAndEchoesShapeTheSound) {
    const auto sweep = Sound("{pitch: [200, 3200], length: 1}")->Synthesize();
    // The sweep runs by equal ratios, not equal differences: halfway from 200 to 3200 lies at 800,
    // two octaves up and two to go, where a straight line would pass 1700.
    EXPECT_NEAR(Hertz(During(sweep, 0.45f, 0.55f)), 800, 20);
    EXPECT_NEAR(Peak(During(sweep, 0.5f, 0.51f)) / Peak(sweep), 0.25f, 0.02f);

    EXPECT_LT(Hertz(Sound("{wave: noise, length: 0.2, lowpass: 300}")->Synthesize()), 500);
    EXPECT_GT(Hertz(Sound("{wave: noise, length: 0.2, highpass: 8000}")->Synthesize()), 9000);

    // The tone fills 0 to 0.1 s. Its first echo comes at 0.2 s with half the level and the second
    // at 0.4 s with a quarter, the one measured here.
    const auto echo = Sound("{length: 0.1, echo: {delay: 0.2, feedback: 0.5}}")->Synthesize();
    EXPECT_NEAR(Peak(During(echo, 0.4f, 0.5f)) / Peak(echo), 0.25f, 0.01f);
}

TEST_F(AudioTest, NeitherNotesNorTheSeamOfALoopClick) {
    // A pitch of 111 Hz for 0.3 s gives 33.3 cycles, so the loop does not end on a whole cycle
    // unless the synthesis sees to it.
    for (const char* yaml : {"{notes: A2 Bb2 G2, step: 0.0731, sustain: 1, attack: 0, release: 0}",
                             "{loop: true, length: 0.3, pitch: 111}",
                             "{loop: true, notes: A2 G2, step: 0.1, ring: 0.5, echo: {delay: 0.07, feedback: 0.3}}"}) {
        const std::vector<float> once = Sound(yaml)->Synthesize();
        // Joining the clip to itself turns the seam into an ordinary pair of neighbours that
        // LargestJump can see.
        std::vector<float> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_LT(LargestJump(twice), 0.04f) << yaml;
    }
}

TEST_F(AudioTest, BrokenRecipesAreRefused) {
    // A note's length is bounded on both sides, by 0 and by 1e30, and a misspelt key such as pich
    // is refused instead of being passed over.
    for (const char* yaml : {"{}", "{layers: []}", "{wave: organ, length: 1}", "{notes: H4}", "{notes: 'C4:0'}",
                             "{notes: 'C4:1e30'}", "{length: 1, pitch: -5}", "{length: 1e9}", "{length: 1, pich: 5}"}) {
        EXPECT_THROW(Sound(yaml), ContentError) << yaml;
    }
}

TEST_F(AudioTest, PlayingFollowsRealTimeAndPitch) {
    AudioSource& source = OpenSpeaker("pitch: 2");
    // A time scale of zero stops game time, yet the sound must go on. At pitch 2 the tone of one
    // second lasts half a second.
    Time::SetScale(0);
    source.Play();
    Frames(20);
    // Playing again starts from the beginning. Without that, 48 frames would have passed, and the
    // sound is over by 32.
    source.Play();
    Frames(28);
    EXPECT_TRUE(source.IsPlaying());

    // A source paused by itself does not count as playing, but one silenced by the listener does.
    // Neither wait uses up the tone, and Play after Pause goes on from where it stopped: 28 frames
    // before and 4 after bring it to its end.
    source.Pause();
    Frames(10);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    AudioListener::SetPaused(true);
    Frames(10);
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPaused(false);
    Frames(4);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Counted from the call to Play, 0.3 s and another 28 frames would outlast the half second.
    Game().Frame(0.3);
    Frames(28);
    EXPECT_TRUE(source.IsPlaying()) << "the slow frame was over when the sound began";

    source.loop = true;
    source.Play();
    Seconds(2);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOutliveTheClipButNotTheSource) {
    AudioSource& source = OpenSpeaker("playOnAwake: true, volume: 0.5");
    Time::SetScale(0.5f);
    PlayAtRandomPitch(source, 0.9f, Assets::Load<AudioClip>("explosion"), 0.9f);
    // A null clip adds no voice: the two heard are the source's own clip and the explosion.
    source.PlayOneShot(nullptr);
    EXPECT_THAT(Heard(), SizeIs(2));

    source.clip = nullptr;
    // The voice's gain stays 0.5 * 0.9 = 0.45, so the listener's volume is not part of it. The
    // pitch lies between 0.45 and 0.5, which is 0.9 to 1 at half the time scale.
    AudioListener::SetVolume(0.5f);
    ASSERT_THAT(Heard(), SizeIs(1));
    EXPECT_FLOAT_EQ(Heard()[0].gain, 0.45f);
    EXPECT_NEAR(Heard()[0].pitch, 0.475f, 0.025f);
    EXPECT_EQ(Run::Get<Mixer>().TimesStarted("explosion"), 1);

    Destroy(source.object());
    Frames(1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioTest, PlacedSoundsFadeAndPan) {
    AudioSource& source = OpenSpeaker("playOnAwake: true, minDistance: 2, maxDistance: 10");
    // With distances 2 and 10, the logarithmic gain at 8 is 2 / 8 = 0.25, and at 50 it stays at 2
    // / 10 = 0.2. The linear gain at 6 is (10 - 6) / (10 - 2) = 0.5. In the last case a linear
    // gain of 0 blended half and half with 1 gives 0.5, and the pan is halved too.
    const struct {
        Vec3 position;
        float blend;
        AudioRolloffMode mode;
        float gain, pan;
    } cases[] = {
        {{8, 0, 0}, 0, AudioRolloffMode::Logarithmic, 1, 0},
        {{8, 0, 0}, 1, AudioRolloffMode::Logarithmic, 0.25f, 1},
        {{0, 0, 50}, 1, AudioRolloffMode::Logarithmic, 0.2f, 0},
        {{-6, 0, 0}, 1, AudioRolloffMode::Linear, 0.5f, -1},
        {{-50, 0, 0}, 0.5f, AudioRolloffMode::Linear, 0.5f, -0.5f},
    };
    for (const auto& [position, blend, mode, gain, pan] : cases) {
        source.transform().SetPosition(position);
        source.spatialBlend = blend;
        source.rolloffMode = mode;
        const Voice voice = Heard().at(0);
        EXPECT_FLOAT_EQ(voice.gain, gain);
        EXPECT_FLOAT_EQ(voice.pan, pan);
    }
}

/// The peaks of the left and the right channel in a wave file of float samples.
Vec2 PeaksIn(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const std::size_t header = bytes.find("data");
    // A file that is missing or has no data chunk yet reads as silence, which the waiting loop
    // below relies on.
    if (header == std::string::npos) return {};

    Vec2 peaks;
    float frame[2];
    // Skips the four letters of "data" and the four bytes of the chunk's size. The size is not
    // read, and a frame cut off at the end is left out, since the file may still be growing.
    for (std::size_t at = header + 8; at + sizeof frame <= bytes.size(); at += sizeof frame) {
        std::memcpy(frame, &bytes[at], sizeof frame);
        peaks = {std::max(peaks.x, frame[0]), std::max(peaks.y, frame[1])};
    }
    return peaks;
}

// OpenAL reads its configuration once in a process, so this is the only test that may open a device.
TEST_F(AudioTest, TheRealDeviceMixesWhatIsHeardAndMayBeMissing) {
    // An optional, so that the folder can be deleted halfway through the test.
    std::optional<TemporaryFolder> folder(std::in_place);
    const std::string settings = folder->Path() + "/alsoft.conf";
    const std::string wave = folder->Path() + "/mix.wav";
    std::ofstream(settings) << "channels=stereo\nsample-type=float32\n[wave]\nfile=" << wave << "\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    const auto record = [&](Vec3 position) {
        OpenSpeaker();
        Run::Get<Mixer>().Connect(OpenAudioDevice());
        PlayClipAtPoint(Sound("{loop: true, length: 10}"), position);
        Frames(1);
        // Waits up to 200 * 50 ms = 10 s for the first sound to reach the file, then a little
        // longer so that more than its very start is measured.
        for (int wait = 0; wait < 200 && PeaksIn(wave) == Vec2(); ++wait) std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(100ms);
        Quit();
        return PeaksIn(wave);
    };
    const Vec2 close = record({4, 0, 0});
    const Vec2 distant = record({40, 0, 0});
    EXPECT_GT(close.y, 0.3f);
    EXPECT_LT(close.x, close.y / 2);
    EXPECT_GT(distant.y, 0);
    EXPECT_LT(distant.y, close.y / 4);

    // Without its folder the wave driver has nowhere to write, so no device opens. The source must
    // still come to its end after its one second, and the lack is logged once.
    folder.reset();
    AudioSource& source = OpenSpeaker("playOnAwake: true");
    Run::Get<Mixer>().Connect(OpenAudioDevice());
    EXPECT_TRUE(Until([&] { return !source.IsPlaying(); }, 1.1f));
    EXPECT_EQ(Logged("no sound device"), 1);
}

}  // namespace
}  // namespace quarry

/*
 * Damages the game's own content at random and checks that the outcome is an error or something
 * that loads, runs and draws. Assets and templates are split into pieces, damaged and put to use
 * in an open level; whole scenes and project files are damaged and opened; stored voxel frames are
 * damaged at several stages of their encoding. Each case reports to the mutation runner whether
 * the damaged content was accepted. The long tests are cut into batches that differ in the offset
 * they hand to the runner, and cases known to matter are written out by hand.
 */
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/reflect/Type.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Files.h"
#include "soak/MutationTest.h"
#include "voxel/FrameStorage.h"
#include "voxel/VoxelModel.h"

namespace quarry {
namespace {

/// For each folder, an object that puts one of its things to use.
const std::map<std::string, std::string> kUses = {
    {"animators", "{base: brawler/figure, Animator: {controller: @}}"},
    {"clips", "{base: enemies/figure, Animation: {clips: {tried: @}, autoplay: tried}}"},
    {"materials", "{MeshFilter: {mesh: cube}, MeshRenderer: {material: @}}"},
    {"models", "{MeshFilter: {mesh: @}, MeshRenderer: {}, MeshCollider: {}}"},
    {"pictures", "{MeshFilter: {mesh: cube}, MeshRenderer: {material: {picture: @}}}"},
    {"sounds", "{AudioSource: {clip: @, playOnAwake: true}}"},
    {"templates", "{base: @}"},
    {"voxels", "{Volume: {model: @}}"},
};

/// One asset or template, as it is written.
struct Piece {
    std::string folder;
    /// Empty when it has its file to itself.
    std::string key;
    // For a shared file this includes the line with the key, so a damaged copy can still be looked
    // up by that key.
    std::string yaml;
};

std::string WithoutComments(const std::string& yaml) {
    std::string kept;
    for (const std::string& line : Split(yaml, '\n')) {
        // Drops blank lines and lines that hold nothing but a comment, so that damage is not spent
        // on text without effect. A comment behind a value stays.
        if (!line.empty() && !Trim(line).starts_with("# ")) kept += line + '\n';
    }
    return kept;
}

/// Small things share a file, in which every key at the margin holds a map and is neither a class nor a setting.
bool IsShared(const Node& file) {
    return std::ranges::all_of(file.Entries(), [](const Node::Entry& entry) {
        const std::string& key = entry.key.Text();
        // A class name is let through if its map has a base, since it is then the name of a
        // template. The spaces around both texts make whole words match: "states" is found,
        // "state" is not.
        return entry.value.IsMap() && (entry.value["base"] || !FindClass(key)) &&
               !Contains(" children states parameters palette legend curves ", " " + key + " ");
    });
}

std::vector<Piece> AllPieces() {
    std::vector<Piece> pieces;
    // The map is sorted by folder, which keeps the folders in the same order from run to run.
    for (const auto& [folder, use] : kUses) {
        for (const std::string& name : Content::List(folder)) {
            const std::string yaml = WithoutComments(*Content::ReadFile(folder + "/" + name + ".yaml"));
            if (!IsShared(Content::Find(folder, name))) {
                pieces.push_back({folder, "", yaml});
                continue;
            }
            for (const std::string& line : Split(yaml, '\n')) {
                if (line.empty()) continue;
                // A line at the margin starts a new piece and the indented lines below it are
                // added to that piece. The line "crate: {mass: 3}" gives the key "/crate", ready
                // to be put behind a file name. The first line of a shared file must therefore
                // stand at the margin.
                if (line[0] != ' ') pieces.push_back({folder, "/" + line.substr(0, line.find(':'))});
                pieces.back().yaml += line + '\n';
            }
        }
    }
    return pieces;
}

class DamagedContent : public MutationTest {
protected:
    DamagedContent() {
        options.contentFolders.erase(options.contentFolders.begin() + 1);  // the fixtures, some broken on purpose
        options.dataFolder.clear();
        options.screenSize = {160, 90};
    }

    std::string Shipped(const std::string& path) const {
        // Reads the last content folder directly, so it returns the original even while a damaged
        // copy is laid over it.
        return WithoutComments(*ReadWholeFile(options.contentFolders.back() + "/" + path));
    }

    /// Adds an object to the open scene for a few frames, of which the last is drawn.
    void Show(const std::string& object) {
        // A new name for each object, so no two cases share a scene file.
        const std::string scene = fmt::format("Tried-{}", ++shown_);
        WriteContent("scenes/" + scene + ".yaml",
                     "objects: {Stand: {position: [0, 1, 4], children: {Tried: " + object + "}}}");
        // Added to the open level, which is what lets many cases share one.
        Scenes::Load(scene, LoadMode::Additive);
        Frames(1);
        const Handle<Object> stand = FindByName("Stand");
        // A refused scene leaves no stand. The errors stay for the caller to find.
        if (!stand) return;
        Frames(4);
        screen_.Draw();
        // Every tried object hangs below a stand of the same name, so this one has to be gone
        // before the next is looked up.
        DestroyNow(stand);
    }

    Offscreen screen_;
    int shown_ = 0;
};

// Each batch tries an eighth of the cases and passes its number times kCases as offset, so the
// offsets lie further apart than a batch is long.
constexpr int kBatches = 8;

class DamagedPieces : public DamagedContent, public testing::WithParamInterface<int> {};

TEST_P(DamagedPieces, AreRefusedOrUsedInALevel) {
    constexpr int kCasesInOneLevel = 100;
    WriteContent("scenes/Level2Bare.yaml", R"(
        objects:
          Kit: {base: level/kit}
          Player: {base: player/player}
          Ground: {base: blocks/grass, position: [0, -1, 0], scale: [20, 2, 20]}
          Enemies: {EnemyManager: {}, children: {Guard: {base: enemies/sentry, position: [8, 0, 8]}}})");
    Game();
    const std::vector<Piece> pieces = AllPieces();

    int tried = 0;
    const auto accepts = [&](Mutator& mutator) {
        // A fresh level is opened for cases 0, 100, 200 and so on. The counter has moved on by the
        // time the file is named, so the first file is damaged-1.
        if (tried++ % kCasesInOneLevel == 0) Open("Level2Bare");
        const Piece& piece = mutator.random.Pick(pieces);
        const std::string file = fmt::format("damaged-{}", tried);
        WriteContent(piece.folder + "/" + file + ".yaml", mutator.Text(piece.yaml));

        std::string object = kUses.at(piece.folder);
        // Puts the reference in place of the @, of which each use has exactly one. Piece "/crate"
        // in the third file gives "damaged-3/crate".
        Show(object.replace(object.find('@'), 1, file + piece.key));
        const bool accepted = NoErrors();
        // Loading a sound does not show that its samples can be computed, so an accepted one is
        // synthesized as well.
        if (accepted && piece.folder == "sounds") Assets::Load<AudioClip>(file + piece.key)->Synthesize();
        return accepted;
    };
    Try(kCases / kBatches, accepts, GetParam() * kCases);
}

INSTANTIATE_TEST_SUITE_P(Batch, DamagedPieces, testing::Range(0, kBatches));

// Which cases the seeds give changes with the content, so those that have done harm are spelt out.
TEST_F(DamagedContent, ExtremeValuesAreErrors) {
    // The fixture numbers follow the order in which the objects are opened, so a case put in front
    // changes the numbers behind it. In the first case a scale of 3e38 on a position of 8 would
    // give 2.4e39, beyond a float.
    const std::pair<const char*, const char*> cases[] = {
        {"Far: {scale: [3e38, 1, 1], children: {Box: {position: [8, 0, 0], scale: [1e-37, 1, 1], BoxCollider: {}}}}",
         "Fixture-1.yaml:2: expected a number from -10000 to 10000"},
        {"Far: {base: blocks/grass, position: [-1e9, 0, 0]}\nNavigation: {NavMeshSurface: {layers: [World]}}",
         "Fixture-2.yaml:2: expected a number from -20000 to 20000"},
        {"Sky: {EnvironmentManagerV2: {}}", "missing or destroyed"},
    };
    for (const auto& [objects, error] : cases) {
        try {
            // A refusal may be thrown here or show up in the frames that follow. In both cases the
            // error is recorded, and the check below reads it from there.
            OpenObjects(objects);
            Frames(2);
        } catch (const std::runtime_error&) {  // refused as it was read
        }
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error))) << objects;
    }

    // This lifetime is accepted. What counts is that prewarming, which runs the system ahead
    // before it is seen, comes to an end.
    OpenObjects("Glow: {ParticleSystem: {loop: true, prewarm: true, rate: 1, lifetime: 3e38}}");
    Frames(1);
}

/// Whole scenes and the project's own files, each case of which opens the game or a level, in batches that run side
/// by side.
class DamagedWholes : public DamagedContent, public testing::WithParamInterface<int> {
protected:
    void TryBatch(FunctionRef<bool(Mutator&)> accepts) { Try(kCases / kBatches, accepts, GetParam() * kCases); }
};

TEST_P(DamagedWholes, ScenesAreRefusedOrPlayed) {
    Game();
    const std::vector<std::string> scenes = Content::List("scenes");
    TryBatch([&](Mutator& mutator) {
        const std::string& original = mutator.random.Pick(scenes);
        // The damaged copy gets a name of its own, such as Menu-1, so the scene it came from stays
        // as it was.
        const std::string scene = fmt::format("{}-{}", original, ++shown_);
        WriteContent("scenes/" + scene + ".yaml", mutator.Text(Shipped("scenes/" + original + ".yaml")));
        // A refused scene counts as not accepted, and there is nothing to step or draw.
        if (!Game().Open(scene)) return false;
        Frames(10);
        screen_.Draw();
        return true;
    });
}

TEST_P(DamagedWholes, TheProjectsOwnFilesAreRefusedOrUsed) {
    // These are read under fixed names, so the damaged text has to take the place of the file
    // itself.
    const std::vector<std::string> files = {"project.yaml", "input.yaml", "palette.yaml",
                                            "settings/OnlineSettings.yaml", "settings/LocalServices.yaml"};
    WriteContent("scenes/Bare.yaml", R"(
        objects:
          Services: {base: online/services}
          Reader: {InputControl: {}, Rigidbody: {}, BoxCollider: {}, Light: {color: gold}, layer: World})");
    TryBatch([&](Mutator& mutator) {
        const std::string& file = mutator.random.Pick(files);
        WriteContent(file, mutator.Text(Shipped(file)));
        bool opened = false;
        try {
            opened = Game().Open("Bare");
            Frames(3);
        } catch (const ContentError&) {
            // Damage to the project file may throw, since the game cannot start without it. For
            // the other files a throw is a failure; they are expected to be refused by Open.
            EXPECT_EQ(file, "project.yaml");
        }
        // The run ends before the file is put back, so the next case starts a new game and reads
        // the files afresh.
        Quit();
        WriteContent(file, Shipped(file));
        return opened;
    });
}

INSTANTIATE_TEST_SUITE_P(Batch, DamagedWholes, testing::Range(0, kBatches));

TEST_F(DamagedContent, StoredVoxelFramesAreRefusedOrMeshed) {
    OpenObjects("Particles: {base: voxel/particles}");
    const Kubrix::VoxelGrid original = Assets::Load<Kubrix::VoxelModel>("invaders/drone")->frames.front();

    Try(kCases, [&](Mutator& mutator) {
        // Each case damages its own copy, so damage does not add up.
        Kubrix::VoxelGrid grid = original;
        Kubrix::KubrixPoint size = grid.Size();
        // The upper end is left out, as the index into the bytes below shows, so this is 0 to 9. 0
        // to 2 change the voxels before compression, 3 the stated size, 4 the Base64 text, and 5
        // to 9 the compressed bytes.
        const int kind = mutator.random.Int(0, 10);
        // The checksum catches almost all damage to the stream, so some is done before it is compressed.
        if (kind < 3) {
            ForEachPoint(size, [&](Kubrix::KubrixPoint p) {
                auto bytes = grid[p].ToBytes();
                bytes[mutator.random.Int(0, bytes.size())] = static_cast<std::uint8_t>(mutator.random.Bits());
                grid[p] = Kubrix::Voxel::FromBytes(bytes);
            });
        }
        std::string stored = CompressVoxels(grid);
        // Changed after compression, so the size written to the scene no longer fits the stream.
        if (kind == 3) size[mutator.random.Int(0, 3)] = mutator.Integer();
        // Damaged bytes are encoded afterwards, so the text is valid Base64 and the damage gets as
        // far as the decompression.
        stored = kind > 4 ? Base64::Encode(mutator.Bytes(stored)) : Base64::Encode(stored);
        if (kind == 4) stored = mutator.Bytes(stored);

        const std::string scene = fmt::format(
            "objects: {{Tried: {{Volume: {{Frames: [Frame], MeshingMode: {}}}, children: {{Frame: {{base: voxel/frame, "
            "Frame: {{XSize: {}, YSize: {}, ZSize: {}, bserializedVoxels: \"{}\"}}}}}}}}}}",
            mutator.random.Pick(std::array{"Culled", "Greedy", "Marching"}), size.X, size.Y, size.Z, stored);
        const SceneLoad load = Scenes::LoadTextInBackground("Tried", scene);
        // The scene loads in the background, so its errors are complete only once it is done and
        // has run for a few frames.
        EXPECT_TRUE(Until([&] { return load->done; }));
        Frames(2);
        return NoErrors();
    });
}

}  // namespace
}  // namespace quarry

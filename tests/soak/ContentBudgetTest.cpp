/*
 * Plays a small level once for each row of a table, with one excessive value put into the level or
 * into a template, and checks that the value is refused at its own line or that the level runs
 * within its limits. The test builds the level text around the row, works out the file and line an
 * error must name, opens the level and lets it run for a second. Then either the errors or the
 * row's own check decide. A changed template is put back before the next row.
 */
#include <climits>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "player/FPSPlayer.h"
#include "support/SceneTest.h"
#include "voxel/Chunk.h"

namespace quarry {
namespace {

/// What a wrong or hostile server has been seen to send in a level: a line of its objects, or a change to one of the
/// game's templates laid over it. Each ends in a refusal at its file and line, or in a level that plays.
struct Sent {
    // One entry on a single line, without a line break, because the place of the error is worked
    // out from where this line stands in the level. It is left empty in rows that change a
    // template.
    std::string objects;
    /// A template: in the game's file, the first `from` becomes `to`.
    const char* file = "";
    // Must occur in the file as it is shipped; the test stops if it does not.
    const char* from = "";
    const char* to = "";
    /// Empty when the level plays.
    const char* refusal = "";
    /// When it plays, what shows that it plays as it should.
    bool (*holds)() = nullptr;
};

/// A round of one particle at each of so many seconds.
std::string Bursts(int count) {
    // Bursts(3) gives {0: 1, 1: 1, 2: 1}, and a count of 0 gives an empty map.
    std::string bursts;
    for (int second = 0; second < count; ++second) bursts += fmt::format("{}{}: 1", second ? ", " : "", second);
    return "{" + bursts + "}";
}

// A row fills either `refusal` or `holds`, and `holds` is called when `refusal` is empty, so a new
// row needs one of the two. Some rows sit right at a limit: 65 bursts are one too many. Others are
// accepted but bounded: chunk sizes of 1 in a model 64 wide still give 16 chunks a side, so a
// chunk covers at least 4 voxels. The mission time of 2147483647 seconds must come out as whole
// minutes without overflowing.
const Sent kSent[] = {
    {.objects = "Gunship: {base: vehicles/helicopter, children: {NPC-Helicopter: {BulletPooling: {bulletPoolNumber: "
                "2000000}}}}",
     .refusal = "expected a number from 0 to 160, not \"2000000\""},
    {.objects = "Sparks: {ParticleSystem: {loop: true, maxParticles: 2000000000, bursts: 2000000000}}",
     .refusal = "expected a number from 0 to 40000, not \"2000000000\""},
    {.objects = "Sparks: {ParticleSystem: {loop: true, bursts: {0: 12, 0.5: 2000000000}}}",
     .refusal = "expected a number from 0 to 40000, not \"2000000000\""},
    {.objects = "Sparks: {ParticleSystem: {loop: true, bursts: " + Bursts(65) + "}}",
     .refusal = "a round has 64 bursts at most"},
    {.objects = "Sparks: {ParticleSystem: {}, Animation: {clips: {grow: {curves: {.: {ParticleSystem.maxParticles: [0, "
                "2000000000]}}}}, autoplay: grow}}",
     .refusal = "expected a number from 0 to 40000, not \"2000000000\""},
    {.objects = "Sparks: {ParticleSystem: {loop: true, rate: 3e38}}",
     .refusal = "expected a number from 0 to 12800, not \"3e38\""},
    {.objects = "Sparks: {ParticleSystem: {loop: true, duration: 0, maxParticles: 40000, bursts: 40000, rate: 12800}}",
     .holds = [] { return FindFirst<ParticleSystem>()->ParticleCount() == ParticleSystem::kMostParticles; }},
    {.objects = "Pad: {base: vehicles/drone, children: {Drone: {FlyingObjectStatesController: {numberOfCubes: 2000}}}}",
     .refusal = "expected a number from 0 to 32, not \"2000\""},
    {.objects =
         "Sparkles: {Volume: {model: {size: [16, 16, 16]}}, RandomDeformer: {Interval: 0, NumVoxels: 2147483647}}",
     .refusal = "expected a number from 0 to 2560, not \"2147483647\""},
    {.objects = "Block: {Volume: {model: {size: [16, 16, 16]}, XChunkSize: 0}}",
     .refusal = "expected a number from 1 to 4096, not \"0\""},
    {.objects = "Block: {Volume: {model: {size: [16, 16, 16]}, YChunkSize: 2147483647}}",
     .refusal = "expected a number from 1 to 4096, not \"2147483647\""},
    {.objects = "Block: {Volume: {model: {size: [16, 16, 16]}, ZChunkSize: -5}}",
     .refusal = "expected a number from 1 to 4096, not \"-5\""},
    {.objects = "Block: {Volume: {model: {size: [64, 64, 64], palette: {w: {color: white}}, shapes: [[box, 0, 0, 0, "
                "63, 63, 63, w]]}, "
                "XChunkSize: 1, YChunkSize: 1, ZChunkSize: 1}}",
     .holds = [] { return FindAll<Kubrix::Chunk>().size() == 16 * 16 * 16; }},
    {.objects = "Block: {Volume: {model: {size: [16, 16, 16]}, VoxelSize: 3e38}}",
     .refusal = "expected a number from 0.001 to 8, not \"3e38\""},
    {.file = "templates/weapons.yaml",
     .from = "projectileCount: 8",
     .to = "projectileCount: 2147483647",
     .refusal = "expected a number from 0 to 128, not \"2147483647\""},
    {.objects = "Foe: {base: enemies/thug, Stats: {events: {onDamageTaken: FPSPlayer.HealPlayer -2147483648}}}",
     .refusal = "FPSPlayer.HealPlayer takes a number of 0 or more, not -2147483648"},
    {.objects = "Foe: {base: enemies/thug, Stats: {events: {onDamageTaken: FPSPlayer.ApplyDamage -1000}}}",
     .refusal = "FPSPlayer.ApplyDamage takes a number of 0 or more, not -1000"},
    {.file = "templates/level/missions.yaml",
     .from = "[2,",
     .to = "[2147483647,",
     .holds = [] { return FindFirst<FPSPlayer>()->CountingDownMinutes() == INT_MAX / 60; }},
    {.objects = "Far: {base: blocks/grass, position: [3e38, 0, 0]}",
     .refusal = "expected a number from -20000 to 20000, not \"3e38\""},
    {.objects = "Huge: {base: blocks/grass, scale: 3e38}",
     .refusal = "expected a number from -10000 to 10000, not \"3e38\""},
    {.objects = "Heavy: {base: props/barrel, Rigidbody: {mass: 3e38}}",
     .refusal = "expected a number from 0.001 to 16000, not \"3e38\""},
    {.objects = "Wall: {BoxCollider: {size: [1, 3e38, 1]}}",
     .refusal = "expected a number from 0 to 20000, not \"3e38\""},
};

class ContentBudget : public SceneTest {
protected:
    // The checks look at objects and errors, not at the picture, so a small one will do and costs
    // little to draw.
    ContentBudget() { options.screenSize = {160, 90}; }
};

TEST_F(ContentBudget, WhatAServerSendsIsRefusedAtItsLineOrPlays) {
    for (const Sent& sent : kSent) {
        // Names the row in a failure, by its object or by the text put into the template.
        SCOPED_TRACE(sent.objects + sent.to);
        // The last row's run has to end first, so that the next one reads the files written below.
        Quit();
        std::string where = "scenes/Level1.yaml:7";
        if (*sent.file) {
            std::string text = *ReadWholeFile(options.contentFolders.back() + "/" + sent.file);
            // The line is one more than the line breaks before the match, so a match on the first
            // line gives 1. The assertion comes first because a failed search gives no position to
            // count up to.
            const std::size_t at = text.find(sent.from);
            ASSERT_NE(at, std::string::npos);
            where = fmt::format("{}:{}", sent.file, 1 + std::count(text.begin(), text.begin() + at, '\n'));
            // Goes into a folder laid over the shipped one, so the original can still be read from
            // the last content folder.
            WriteContent(sent.file, text.replace(at, std::string_view(sent.from).size(), sent.to));
        }
        // Doubled braces come out as single ones; the lone pair takes the row's objects.
        WriteContent("scenes/Level1.yaml", fmt::format(R"(objects:
  Kit: {{base: level/kit}}
  Player start: {{base: player/player}}
  Ground: {{base: blocks/grass, position: [0, -2, 0], scale: [40, 4, 40]}}
  Enemies: {{EnemyManager: {{}}, children: {{Guard: {{base: enemies/sentry, position: [0, 0, 30]}}}}}}

  {}
)",
                                                       sent.objects));
        const bool opened = Game().Open("Level1");
        // Some limits are met only when the level runs, such as the number of particles alive, so
        // opening it is not enough.
        if (opened) Seconds(1);
        // Otherwise the rows that follow would load the changed template as well.
        if (*sent.file) WriteContent(sent.file, *ReadWholeFile(options.contentFolders.back() + "/" + sent.file));
        if (*sent.refusal) {
            // Other errors may come along with the expected one, and the message may go on after
            // the expected text.
            EXPECT_THAT(TakeErrors(),
                        testing::Contains(testing::HasSubstr(fmt::format("{}: {}", where, sent.refusal))));
        } else {
            // The check runs only on an opened level, since it looks up objects that would
            // otherwise be absent.
            EXPECT_TRUE(opened && sent.holds());
        }
    }
}

}  // namespace
}  // namespace quarry

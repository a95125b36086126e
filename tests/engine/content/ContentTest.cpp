/*
 * Checks how YAML content becomes objects, from parsing and merging mappings, through templates
 * and their overrides, to references, event calls and fields reached by name. Most tests write
 * files into a content folder, open a scene and compare the objects that result, while the
 * Mappings tests use Node::Parse and Merge directly. Gadget, Recipe, Counter and Tally are small
 * reflected classes that give the content something to configure, call and point at. Several tests
 * feed in very deep, large or crowded input to hold the loader to its limits of nesting, memory
 * and search. A refusal is expected to be one error that names file and line.
 */
#include <fmt/ranges.h>

#include "engine/base/Text.h"
#include "engine/reflect/ByName.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "support/MemoryLimit.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };
REFLECT_ENUM(Mood, Calm, Cross);

// Both fields start at 1, so a test that writes other numbers can tell an inherited value from a
// default.
struct Tuning {
    int damage = 1;
    float rate = 1;
};
REFLECT(Tuning, CONFIGURED(damage, rate));

// An asset read from recipes/ that may itself have a base. Its product can lead back to a template
// whose Gadget uses this very recipe, a circle the loader has to cope with.
struct Recipe : Asset {
    static constexpr std::string_view kFolder = "recipes";
    Tuning tuning;
    Handle<Object> product;
};
REFLECT(Recipe, CONFIGURED(tuning, product));

// Carries one field of nearly each kind that content can write. Those under CONFIGURED may stand
// in YAML; `uses` is STATE, which a FieldPath can read and write but a scene file may not set.
class Gadget : public Behaviour {
public:
    Tuning tuning;
    Mood mood = Mood::Calm;
    Color color;
    LayerMask mask;
    std::vector<int> scores;
    Handle<Gadget> partner;
    Handle<Transform> mount;
    AssetPtr<Recipe> recipe;
    Event<int> onUse;
    int uses = 0;

    // Reflected as state although it is a method, so a path can read it like a field but not write
    // it.
    int Doubled() const { return 2 * uses; }
    void Use(int times) { uses += times; }
    // In the text of a call the position takes three words and the mood one, as in "Place 1 2 3
    // Cross".
    void Place(Vec3 position, Mood newMood) {
        transform().SetPosition(position);
        mood = newMood;
    }
};
REFLECT(Gadget, CONFIGURED(tuning, mood, color, mask, scores, partner, mount, recipe, onUse), STATE(uses, Doubled),
        OPERATIONS(Use, Place));

/// Tells which of several took a call; a tally is a counter too.
class Counter : public Behaviour {
public:
    int calls = 0;

    void Count() { ++calls; }
};
REFLECT(Counter, STATE(calls), OPERATIONS(Count));

class Tally : public Counter {};
// Naming the base lets a call to Counter.Count find a Tally, which declares no operations of its
// own.
REFLECT(Tally, BASE(Counter));

using ContentFiles = SceneTest;

TEST_F(ContentFiles, AnObjectOverridesOnlyWhatDiffersFromItsBase) {
    // Mappings merge key by key while a list is replaced whole, so `heavy` keeps the rate of 2
    // from `plain` but has the scores [3], not [1, 2, 3]. A path such as Arm/Grip reaches into a
    // child of the base without writing out the levels between, and `remove` takes away a
    // component or a child.
    WriteContent("templates/kit.yaml", R"(
plain:
  layer: IgnoreRaycast
  Gadget: {tuning: {damage: 5, rate: 2}, scores: [1, 2], mount: Grip}
  Gadget#spare: {}
  children:
    Arm: {children: {Grip: {position: [0, 1, 0]}, Charm: {}}}
heavy:
  base: kit/plain
  Gadget: {tuning: {damage: 9}, scores: [3], mood: Cross, color: white 0.5, mask: {except: [2]}}
  Gadget#spare: remove
  children:
    Arm/Grip: {scale: 2}
    Arm/Charm: remove
)");
    OpenObjects("- {base: kit/heavy, position: [4, 0, 0]}");

    ASSERT_EQ(Named("heavy").GetAll<Gadget>().size(), 1u);
    const Gadget& gadget = Named<Gadget>("heavy");
    EXPECT_EQ(gadget.object().TemplateName(), "kit/heavy");
    EXPECT_EQ(gadget.tuning.damage, 9);
    EXPECT_EQ(gadget.tuning.rate, 2);
    EXPECT_THAT(gadget.scores, ElementsAre(3));
    EXPECT_EQ(gadget.mood, Mood::Cross);
    EXPECT_EQ(gadget.color, kWhite.WithAlpha(0.5f));
    EXPECT_EQ(gadget.mask, ~LayerMask::Of({2}));
    // The root's (4, 0, 0) and the grip's own (0, 1, 0) add up. The override set just the scale,
    // so the position from the base is kept.
    EXPECT_THAT(gadget.mount->Position(), Near({4, 1, 0}));
    EXPECT_THAT(gadget.mount->LocalScale(), Near(2.f * kOne));
    // The layer was written on the root of `plain` alone; the grip two levels below has it too.
    EXPECT_EQ(gadget.mount->object().Layer(), 2);
    EXPECT_EQ(gadget.mount->Parent()->ChildCount(), 1);
}

TEST_F(ContentFiles, OnlyAWrittenNameIsInherited) {
    // A template without a name is called by its own key, so `b` does not become "a". The name
    // written in `c` does pass on to `d`.
    WriteContent("templates/kit.yaml", "{a: {}, b: {base: kit/a}, c: {base: kit/a, name: Cog}, d: {base: kit/c}}");
    Game();
    EXPECT_EQ(LoadTemplate("kit/b")->Name(), "b");
    EXPECT_EQ(LoadTemplate("kit/d")->Name(), "Cog");
}

/// Many keys, as a catalogue has, one a line from line 1.
std::string ManyKeys(std::initializer_list<std::pair<int, std::string_view>> changes = {}) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back(fmt::format("k{0}: {0}", i));
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

TEST(Mappings, AKeyGivenTwiceIsTheFirstMistakeInTheFile) {
    struct Case {
        std::string yaml;
        std::string error;
    };
    const Case cases[] = {
        {"a: 1\nb: 2\na: 3\n", "map.yaml:3: \"a\" is given twice"},
        {"a: 1\n[b]: 2\na: 3\n", "map.yaml:2: a key must be a single word or text"},
        {"a: 1\na: 2\n[b]: 3\n", "map.yaml:2: \"a\" is given twice"},
        // The repeat that comes first, not the key that was first given.
        {ManyKeys({{26, "k7: again"}, {31, "k3: again"}}), "map.yaml:26: \"k7\" is given twice"},
        {ManyKeys({{12, "k39: early"}}), "map.yaml:40: \"k39\" is given twice"},
        {ManyKeys({{20, "[k]: 0"}, {30, "k1: again"}}), "map.yaml:20: a key must be a single word or text"},
        {ManyKeys({{20, "k1: again"}, {30, "[k]: 0"}}), "map.yaml:20: \"k1\" is given twice"},
    };
    for (const Case& bad : cases) {
        try {
            Node::Parse(bad.yaml, "map.yaml");
            ADD_FAILURE() << bad.yaml << " was read";
        } catch (const ContentError& error) {
            // Compares the whole message, so the line, the key and the wording all have to match.
            EXPECT_EQ(error.what(), bad.error);
        }
    }
}

TEST(Mappings, ManyKeysAreFoundAndMergedInTheirOrder) {
    const Node many = Node::Parse(ManyKeys(), "many.yaml");
    for (int i = 0; i < 40; ++i) EXPECT_EQ(many[fmt::format("k{}", i)].Int(), i);
    EXPECT_FALSE(many["k40"]);
    // No key is found by its beginning alone.
    EXPECT_FALSE(many["k"]);

    // Overrides the even keys below 30 with their negatives, and puts k39 and the new key first to
    // show that the order of the base wins.
    std::string over = "k39: {deep: 1}\nnew: 1\n";
    for (int i = 0; i < 30; i += 2) over += fmt::format("k{}: {}\n", i, -i);
    const Node merged =
        Merge(Node::Parse(ManyKeys({{40, "k39: {deep: 0, kept: 2}"}}), "many.yaml"), Node::Parse(over, "over.yaml"));
    // The 40 keys of the base and one new one; the 16 overrides of known keys add no entries.
    ASSERT_EQ(merged.Entries().size(), 41u);
    for (int i = 0; i < 39; ++i) {
        EXPECT_EQ(merged.Entries()[i].key.Text(), fmt::format("k{}", i));
        // So k4 gives -4, while k5 and k34 keep their own numbers.
        EXPECT_EQ(merged[fmt::format("k{}", i)].Int(), i % 2 == 0 && i < 30 ? -i : i);
    }
    // Where both sides hold a mapping the merge goes on inside it: `deep` is replaced and `kept`
    // survives.
    EXPECT_EQ(merged["k39"]["deep"].Int(), 1);
    EXPECT_EQ(merged["k39"]["kept"].Int(), 2);
    EXPECT_EQ(merged.Entries().back().key.Text(), "new");
}

// A downloaded level may be any text of up to 8 MiB. Whatever it holds, it is read, or refused with its line, in
// 24 times its size and 64 MB.
TEST(Mappings, AnyTextIsReadOrRefusedWithinItsMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds more address space than the bound";
#endif
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // so the memory limit is set in a process that holds little else.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr std::size_t kLarge = std::size_t{8} << 20;
    // A little below 8 MiB, which is 8,388,608, to leave room for the head and tail.
    constexpr std::size_t kDeep = 8'000'000;
    // The text is `head`, then `bytes` of `piece` after `piece`, then `tail`.
    struct Case {
        std::string head;
        std::string piece;
        std::size_t bytes;
        std::string tail;
        std::string outcome;
    };
    // Each outcome is a regular expression sought in what the child prints. An eighth of the large
    // size still makes over 500,000 values from "1,", too many as well. The cases with 65 brackets
    // have one more than may be nested, but there they continue a plain text and so are no nesting
    // at all.
    const Case cases[] = {
        {"", "[", kDeep, "", "map.yaml:1: nested too deeply"},
        {"", "{", kDeep, "a: 1", "map.yaml:1: nested too deeply"},
        {"junk: !t ", "[", kDeep, "", "map.yaml:1: nested too deeply"},
        {"junk: &a ", "[", kDeep, "", "map.yaml:1: nested too deeply"},
        {"", "- ", kLarge, "1", "map.yaml:1: nested too deeply"},
        {"junk: [", "1,", kLarge, "1]", "map.yaml:1: more than [0-9]+ values"},
        {"junk: [", "1,", kLarge / 8, "1]", "map.yaml:1: more than [0-9]+ values"},
        {"junk:\n", "- 1\n", kLarge, "", "map.yaml:[0-9]+: more than [0-9]+ values"},
        {"", "a: [1, {b: c}]\n", kLarge, "", "map.yaml:[0-9]+: more than [0-9]+ values"},
        {"note: ", "word ", kLarge, "", "read in full"},
        {"", "# [[[[[\n", kLarge, "", "read in full"},
        {"note: some words\n  ", "[", 65, "", "read in full"},
        {"- note: some words\n    ", "[", 65, "", "read in full"},
        // Quotes, text over lines and comments, each hiding its brackets from a reading of the text alone.
        {"a: b \"c\nd: ", "[", kDeep, "", "map.yaml:2: nested too deeply"},
        {"a: \"x\n\" ", "[", kDeep, "", "map.yaml:2: .*did not find expected key"},
        {"- 'x\n  ' ", "[", kDeep, "", "map.yaml:2: .*did not find expected '-'"},
        {"[b\n \"c ", "[", kDeep, "", "map.yaml:2: .*did not find expected ',' or ']'"},
        {"a: |\n  \"\nb: ", "[", kDeep, "", "map.yaml:3: nested too deeply"},
        {"a: |\n  \"\\\nb: ", "[", kDeep, "", "map.yaml:3: nested too deeply"},
        {"a: 'it''s', b: \"\\\"[\" # \"\n", "[", kDeep, "", "map.yaml:1: .*did not find expected key"},
    };
    for (const Case& text : cases) {
        // The child builds its own text and only then limits itself, as the bound depends on the
        // size: for 8 MiB it is 24 * 8 + 64 = 256 MiB. The copy of the text counts towards it.
        EXPECT_EXIT(
            {
                std::string yaml = text.head;
                for (std::size_t size = 0; size < text.bytes; size += text.piece.size()) yaml += text.piece;
                yaml += text.tail;
                LimitMemory(24 * yaml.size() + (std::size_t{64} << 20));
                try {
                    // Either a full reading or a ContentError ends in exit code 0. Running out of
                    // memory throws something else, which is not caught here and fails the case.
                    Node::Parse(yaml, "map.yaml");
                    std::fputs("read in full", stderr);
                } catch (const ContentError& error) {
                    std::fputs(error.what(), stderr);
                }
                std::exit(0);
            },
            testing::ExitedWithCode(0), text.outcome)
            << text.head << text.piece;
    }
}

TEST(Mappings, BracketsInTextAndCommentsAreNotNesting) {
    // A hundred is well past the limit of 64, so a single bracket string mistaken for nesting
    // would get the text refused.
    const std::string many(100, '[');
    const std::string texts[] = {
        fmt::format("a: \"{0}\"\nb: '{0}'\nc: ['it''s {0}', \"\\\"{0}\"]\n", many),
        fmt::format("a: 1 # {0}\n# {0}\nb: {{c: 2}}  # {0}\n", many),
        fmt::format("a: the {0} end\nb: it's {0}\nc: |\n  x {0}\n  \"{0}\nd: >\n  y{0}\n", many),
        std::string(64, '[') + std::string(64, ']'),
    };
    for (const std::string& text : texts) EXPECT_NO_THROW(Node::Parse(text, "map.yaml")) << text;
    // The last text above nests exactly 64 deep and is read; one level more is refused.
    EXPECT_THROW(Node::Parse(std::string(65, '[') + std::string(65, ']'), "map.yaml"), ContentError);
}

TEST_F(ContentFiles, ChildrenAreOverriddenInTurn) {
    // The rack has 32 children: two of the same name, told apart by their tags, and C0 to C29.
    std::string rack = "rack:\n  children:\n    - {name: Twin, tag: first}\n    - {name: Twin, tag: second}\n";
    for (int i = 0; i < 30; ++i) rack += fmt::format("    - {{name: C{}}}\n", i);
    WriteContent("templates/kit.yaml", rack);
    // Overrides are applied in the order written, and each sees what the ones before it did. Once
    // the first Twin is removed, Twin/Inner goes to the second, and Renamed/Deep is found because
    // C3 already has its new name.
    OpenObjects(R"(
Rack:
  base: kit/rack
  children:
    Twin: remove
    Twin/Inner: {}
    C3: {name: Renamed}
    Renamed/Deep: {}
    C10: remove
    C20: {base: kit/rack, name: Nested}
    Nested/Twin: remove
    C21/C22: {}
    New: {})");

    std::vector<std::string> names;
    for (const Handle<Transform>& child : Named("Rack").transform().Children()) names.push_back(child->object().Name());
    std::vector<std::string> expected = {"Twin", "C0", "C1", "C2", "Renamed"};
    for (int i = 4; i < 30; ++i) {
        // Changed children keep their places: C10 leaves no gap, Nested stands where C20 was, and
        // New comes last.
        if (i != 10) expected.push_back(i == 20 ? "Nested" : fmt::format("C{}", i));
    }
    expected.push_back("New");
    EXPECT_EQ(names, expected);

    const Transform& rackTransform = Named("Rack").transform();
    EXPECT_EQ(rackTransform.Find("Twin")->object().Tag(), "second");
    EXPECT_TRUE(rackTransform.Find("Twin/Inner"));
    EXPECT_TRUE(rackTransform.Find("Renamed/Deep"));
    EXPECT_TRUE(rackTransform.Find("C21/C22"));
    // The nested rack brought its own 32 children and lost its first Twin.
    EXPECT_EQ(rackTransform.Find("Nested")->ChildCount(), 31);
    EXPECT_EQ(rackTransform.Find("Nested/Twin")->object().Tag(), "second");
}

TEST_F(ContentFiles, ReferencesAndCallsFindTheNearest) {
    // In a reference, ".#second" is another component on the same object and ".." leads to the
    // parent's level. In a call, the part after @ picks the object, and Object in place of a class
    // calls the object itself.
    OpenObjects(R"(
Left:
  Gadget: {partner: ".#second"}
  Gadget#second: {partner: ../Right}
  children: {Grip: {}}
Right:
  Gadget: {}
  children:
    Grip: {}
    Trigger:
      Gadget: {mount: Grip, onUse: [Gadget.Use, Gadget@Left.Place 1 2 3 Cross, Object@Left/Grip.SetActive false]}
)");
    EXPECT_EQ(Named<Gadget>("Left").partner->partner, Named("Right").Get<Gadget>());
    Gadget& trigger = Named<Gadget>("Trigger");
    // The trigger means the grip beside it under Right, although Left has one of the same name and
    // comes earlier.
    EXPECT_EQ(trigger.mount.Find(), &Named("Right/Grip").transform());

    // Gadget.Use was written without arguments and so gets the event's value, 3. The other two
    // calls have their own arguments and ignore it.
    trigger.onUse.Raise(3);
    EXPECT_EQ(trigger.uses, 3);
    EXPECT_EQ(Named<Gadget>("Left").mood, Mood::Cross);
    EXPECT_THAT(Named("Left").transform().Position(), Near({1, 2, 3}));
    EXPECT_FALSE(Named("Left/Grip").Active());
}

TEST_F(ContentFiles, ComponentsAreOverriddenInTurn) {
    std::string board = "board:\n";
    for (int i = 0; i < 20; ++i) board += fmt::format("  Gadget#{0}: {{tuning: {{damage: {0}}}}}\n", i);
    WriteContent("templates/kit.yaml", board);
    // Two components are removed, one is changed and one is added in between, so each change has
    // to find its component by label, not by position.
    OpenObjects(R"(
Board:
  base: kit/board
  Gadget#3: remove
  Gadget#7: {tuning: {rate: 5}}
  Gadget#20: {tuning: {damage: 20}}
  Gadget#12: remove)");

    std::vector<int> damages;
    for (const Handle<Gadget>& gadget : Named("Board").GetAll<Gadget>()) damages.push_back(gadget->tuning.damage);
    std::vector<int> expected;
    for (int i = 0; i <= 20; ++i) {
        if (i != 3 && i != 12) expected.push_back(i);
    }
    EXPECT_EQ(damages, expected);
    // With #3 gone, #7 stands at index 6, after 0, 1, 2, 4, 5 and 6.
    EXPECT_EQ(Named("Board").GetAll<Gadget>()[6]->tuning.rate, 5);
}

TEST_F(ContentFiles, AReferenceMeetsTheNearestOfItsName) {
    // A name is sought near the object first, then further out. In A the direct sibling wins over
    // the deeper Hit that is written before it; in B the deeper one is the nearest; C has none and
    // falls back to the root. A component may also meet its own object, as F/Sub/Hit does. For
    // Twin/Grip the first Twin has no Grip, so the search goes on to the second.
    OpenObjects(R"(
A:
  children:
    Deep: {children: {Hit: {tag: a-deep}}}
    Hit: {tag: a}
    Probe: {Gadget: {mount: Hit}}
B:
  children:
    Box: {children: {Hit: {tag: b-box}}}
    Probe: {Gadget: {mount: Hit}}
C:
  children:
    Probe: {Gadget: {mount: Hit}}
    Paired: {Gadget: {mount: Twin/Grip}}
Twin: {tag: twin-1}
Twin#2: {name: Twin, tag: twin-2, children: {Grip: {tag: twin-2-grip}}}
Hit: {tag: root}
Sibling: {Gadget: {mount: ../Twin}}
Pathed: {Gadget: {mount: A/Hit}}
Turned: {Gadget: {mount: A/Deep/.././Hit}}
Rooted: {Gadget: {mount: A/../Twin/.}}
F:
  Gadget: {mount: Hit}
  children: {Sub: {children: {Hit: {tag: f-deep, Gadget: {mount: Hit}}}}}
)");
    const std::pair<std::string_view, std::string_view> meetings[] = {
        {"A/Probe", "a"},      {"B/Probe", "b-box"}, {"C/Probe", "root"}, {"C/Paired", "twin-2-grip"},
        {"Sibling", "twin-1"}, {"Pathed", "a"},      {"F", "f-deep"},     {"F/Sub/Hit", "f-deep"},
        {"Turned", "a"},       {"Rooted", "twin-1"},
    };
    for (const auto& [probe, tag] : meetings) EXPECT_EQ(Named<Gadget>(probe).mount->object().Tag(), tag) << probe;
}

/// A scene of `objects`, one a line as under `objects:`, followed by probes that each aim at one of `paths`.
std::string Probing(std::string objects, const std::vector<std::string>& paths) {
    // Probes are numbered by their place in `paths`, and the test finds them again by that number.
    for (std::size_t index = 0; index < paths.size(); ++index) {
        objects += fmt::format("Probe {}: {{Gadget: {{mount: {}}}}}\n", index, paths[index]);
    }
    return objects;
}

/// Where `path` leads from the first root of its first name, through the first child of each name.
const Transform* FromRoot(std::string_view path) {
    // A plain walk that never turns back: it takes the first match at each step and gives null
    // when a name is missing. It serves as an answer reached without the loader's own search.
    const std::vector<std::string> steps = Split(path, '/');
    const auto first = [](const std::vector<Handle<Transform>>& among, const std::string& name) -> const Transform* {
        const auto found =
            std::ranges::find(among, name, [](const Handle<Transform>& t) { return t->object().Name(); });
        return found == among.end() ? nullptr : found->Find();
    };
    std::vector<Handle<Transform>> roots;
    for (const Handle<Object>& root : Scenes::Roots()) roots.push_back(root->transform());
    const Transform* at = first(roots, steps[0]);
    for (std::size_t step = 1; at && step < steps.size(); ++step) at = first(at->Children(), steps[step]);
    return at;
}

TEST_F(ContentFiles, CrowdedNamesAndPathsAreFollowedWithinTheScenesBudget) {
    constexpr int kMany = 1000;
    // A thousand objects named Y lie under Deep, written before the Y directly below X, which is
    // the one X/Y must meet.
    std::string namesakes = "X: {children: {Deep: {children: {";
    for (int index = 0; index < kMany; ++index) namesakes += fmt::format("Y#{}: {{name: Y}}, ", index);
    namesakes += "}}, Y: {}}}\n";

    std::string pairs;
    std::vector<std::string> equalPaths;
    for (int index = 0; index < kMany; ++index) {
        pairs += fmt::format("A#{}: {{name: A, children: {{B: {{}}}}}}\n", index);
        // The ten lowest bits of the index choose detours that cancel out, so 1000 different texts
        // lead to the same object. Index 5, binary 101, gives "A/B/.././B/../", seven times "./",
        // then "B".
        std::string path = "A/";
        for (int turn = 0; turn < 10; ++turn) path += (index >> turn & 1) ? "B/../" : "./";
        equalPaths.push_back(path + "B");
    }

    constexpr int kDepth = 7;
    // Gets itself as an argument because a lambda cannot call itself by name. Each depth uses the
    // text of the one below twice, so the tree doubles with every level.
    const auto below = [](const auto& self, int depth) -> std::string {
        return depth == 0 ? "{}" : fmt::format("{{children: {{A: {0}, B: {0}}}}}", self(self, depth - 1));
    };
    const std::string tree = fmt::format("A: {0}\nB: {0}\n", below(below, kDepth - 1));
    std::vector<std::string> treePaths;
    for (int length = 1; length <= kDepth; ++length) {
        // The bits of `turns` spell the path from the lowest up: length 3 with turns 5 gives
        // B/A/B. Over all lengths that makes 2 + 4 + ... + 128 = 254 paths, one for each object of
        // the tree.
        for (int turns = 0; turns < 1 << length; ++turns) {
            std::string path;
            for (int step = 0; step < length; ++step) path += (turns >> step & 1) ? "/B" : "/A";
            treePaths.push_back(path.substr(1));
        }
    }

    // As deep a line as bases allow, with the probes at its foot, aimed at a root.
    constexpr int kLinks = 20, kLinkLength = 25;
    // A file may nest just 64 levels, and each step here takes two, so 25 steps nearly fill one
    // template. Basing each link on the one before carries the line further: 20 links of 26
    // objects put the probes below 520 others.
    std::string line;
    for (int link = 0; link < kLinks; ++link) {
        std::string foot;
        if (link == 0) {
            for (int index = 0; index < kMany; ++index)
                foot += fmt::format("Probe {}: {{Gadget: {{mount: Top}}}}, ", index);
        } else {
            foot = fmt::format("Link: {{base: line/t{}}}", link - 1);
        }
        std::string chain = fmt::format("{{children: {{{}}}}}", foot);
        // Wraps from the inside out, so the foot ends up at the bottom.
        for (int step = 0; step < kLinkLength; ++step) chain = fmt::format("{{children: {{L: {}}}}}", chain);
        line += fmt::format("t{}: {}\n", link, chain);
    }
    WriteContent("templates/line.yaml", line);

    // Distinct paths from a crowded name that leave it at once.
    std::string row = "Row: {children: {";
    std::vector<std::string> leavingPaths;
    for (int index = 0; index < kMany; ++index) {
        // All A's share one name while each T has its own, so no two probes ask for the same path
        // and 1000 paths meet 1000 possible starts. This is the crowd that goes over the budget.
        row += fmt::format("A#{0}: {{name: A}}, T{0}: {{}}, ", index);
        leavingPaths.push_back(fmt::format("A/../T{}", index));
    }
    row += "}}\n";

    struct Case {
        std::string objects;
        /// What each probe meets, by its path from a root; none where the scene is refused.
        std::vector<std::string> meets;
    };
    const Case cases[] = {
        {Probing(namesakes, std::vector<std::string>(kMany, "X/Y")), std::vector<std::string>(kMany, "X/Y")},
        {Probing(pairs, equalPaths), std::vector<std::string>(kMany, "A/B")},
        {Probing(tree, treePaths), treePaths},
        {fmt::format("Line: {{base: line/t{}}}\nTop: {{}}\n", kLinks - 1), std::vector<std::string>(kMany, "Top")},
        {Probing(row, leavingPaths), {}},
    };
    int number = 0;
    for (const Case& crowd : cases) {
        const std::string scene = fmt::format("Crowd-{}", ++number);
        std::string yaml = "objects:\n";
        // Two spaces put each line under `objects:`, which is why every object has to be written
        // on a single line.
        for (const std::string& line : Split(crowd.objects, '\n')) yaml += "  " + line + "\n";
        WriteContent("scenes/" + scene + ".yaml", yaml);
        const bool opened = Game().Open(scene);
        const std::vector<std::string> errors = TakeErrors();
        // An empty list marks the scene that must be refused, with exactly one error that gives
        // its line.
        if (crowd.meets.empty()) {
            EXPECT_FALSE(opened) << scene;
            EXPECT_THAT(errors, ElementsAre(testing::ContainsRegex(
                                    "scenes/" + scene + R"(\.yaml:[0-9]+: the scene's references take more)")));
            continue;
        }
        EXPECT_TRUE(opened) << scene << ": " << fmt::format("{}", fmt::join(errors, "; "));
        // Nothing is looked up after a failed opening, which the check above has already reported.
        for (std::size_t index = 0; opened && index < crowd.meets.size(); ++index) {
            EXPECT_EQ(Named<Gadget>(fmt::format("Probe {}", index)).mount.Find(), FromRoot(crowd.meets[index]))
                << scene << " " << crowd.meets[index];
        }
    }
}

TEST_F(ContentFiles, ACallMeetsTheNearestOfItsClass) {
    // The order is the same as for references. The caller in A meets the Tally beside it before
    // the Counter one level deeper, in C it has to go out to the root, and in D the parent's own
    // Counter comes before the one in its sibling Sub.
    OpenObjects(R"(
A:
  children:
    Deep: {children: {Far: {Counter: {}}}}
    Near: {Tally: {}}
    Caller: {Gadget: {onUse: Counter.Count}}
B:
  children:
    Caller: {Gadget: {onUse: Counter.Count}}
    Box: {children: {Inner: {Counter: {}}}}
C: {children: {Caller: {Gadget: {onUse: Counter.Count}}}}
Top: {Counter: {}}
D: {Counter: {}, children: {Caller: {Gadget: {onUse: Counter.Count}}, Sub: {Counter: {}}}}
)");
    const std::pair<std::string_view, std::string_view> meetings[] = {
        {"A/Caller", "A/Near"}, {"B/Caller", "B/Box/Inner"}, {"C/Caller", "Top"}, {"D/Caller", "D"}};
    for (const auto& [caller, callee] : meetings) {
        // Compares with the count just before the call, so earlier rounds cannot hide a call that
        // went astray.
        const int before = Named<Counter>(callee).calls;
        Named<Gadget>(caller).onUse.Raise(1);
        EXPECT_EQ(Named<Counter>(callee).calls, before + 1) << caller;
    }
}

TEST_F(ContentFiles, ACopyPointsAtItsOwnPartsAndSharesItsAssets) {
    WriteContent("recipes/base.yaml", "tuning: {damage: 4}");
    // Recipe and template point at each other, so loading either one must not wait for the other
    // to be complete.
    WriteContent("recipes/gun.yaml", "{base: base, tuning: {rate: 3}, product: template:gun}");
    WriteContent("templates/gun.yaml", "{Gadget: {mount: Grip, recipe: gun, onUse: Gadget.Use}, children: {Grip: {}}}");
    Game();
    const Handle<Object> original = LoadTemplate("gun");
    EXPECT_TRUE(original->IsTemplate());
    // A loaded template is no part of the scene, so a search there does not find its Gadget.
    EXPECT_FALSE(FindFirst<Gadget>());

    const Handle<Gadget> copy = Spawn(original, kUp)->Get<Gadget>();
    EXPECT_EQ(copy->object().Name(), "gun(Clone)");
    EXPECT_TRUE(copy->Running());
    // References within the template are turned to the copy's own parts. The recipe stays the one
    // shared asset, and its product is still the template, not the copy.
    EXPECT_EQ(copy->mount->Parent().Find(), &copy->transform());
    EXPECT_EQ(copy->recipe, Assets::Load<Recipe>("gun"));
    EXPECT_EQ(copy->recipe->product, original);
    EXPECT_EQ(copy->recipe->tuning.damage, 4);
    // The call was bound along with the copy: raising its event counts on the copy and leaves the
    // template at 0.
    copy->onUse.Raise(1);
    EXPECT_EQ(copy->uses, 1);
    EXPECT_EQ(original->Get<Gadget>()->uses, 0);
}

TEST_F(ContentFiles, PathsReadAndWriteByName) {
    OpenObjects("A: {Gadget: {scores: [7, 8], partner: B}}\nB: {Gadget: {}}");
    Gadget& a = Named<Gadget>("A");
    // A path goes through a handle to another object, so this sets `uses` on B, and
    // partner.Doubled then reads 8. It also reaches what belongs to the object, such as its
    // position.
    FieldPath("partner.uses").Write(a, 4);
    FieldPath("position.y").Write(a, 2.5f);
    FieldPath("mood").Write(a, "Cross");

    // An enum is written by name but read as its number, and a handle that points nowhere reads as
    // "none".
    const std::pair<const char*, const char*> readings[] = {
        {"partner.Doubled", "8"}, {"position", "(0, 2.5, 0)"}, {"mood", "1"},    {"scores[1]", "8"},
        {"scores.count", "2"},    {"active", "true"},          {"mount", "none"}};
    for (const auto& [path, text] : readings) EXPECT_EQ(FieldPath(path).Read(a).ToText(), text) << path;

    // An index past the two scores, a name nobody has, a step through an empty handle, and a whole
    // struct that is no single value.
    for (const char* path : {"scores[2]", "nothing", "mount.position", "tuning"}) {
        EXPECT_THROW(FieldPath(path).Read(a), ByNameError) << path;
    }
    // Refused for three reasons: a method has nothing to store into, "many" is no number, and a
    // Transform is not a Gadget.
    EXPECT_THROW(FieldPath("Doubled").Write(a, 1), ByNameError);
    EXPECT_THROW(FieldPath("uses").Write(a, "many"), ByNameError);
    EXPECT_THROW(FieldPath("partner").Write(a, Handle<Transform>(a.transform())), ByNameError);
}

TEST_F(ContentFiles, AMistakeIsOneErrorWithFileAndLine) {
    WriteContent("templates/pair.yaml", "children: {Left: {}, Right: {}}");
    std::string board;
    for (int i = 0; i < 20; ++i) board += fmt::format("Gadget#{}: {{}}\n", i);
    WriteContent("templates/board.yaml", board);
    // The circle closes through a child, not directly, and must still be noticed.
    WriteContent("templates/loop.yaml", "a: {base: loop/b}\nb: {children: [{base: loop/a}]}");
    WriteContent("recipes/loop.yaml", "base: loop");
    std::string doubling = "t0: {}\n";
    // Each template holds the one before it twice, so t29 would come to 2^30 - 1 objects, over a
    // billion, from 30 short lines. The limit has to stop this while the objects are being made,
    // not afterwards.
    for (int i = 1; i < 30; ++i)
        doubling += fmt::format("t{0}: {{children: [{{base: many/t{1}}}, {{base: many/t{1}}}]}}\n", i, i - 1);
    WriteContent("templates/many.yaml", doubling);

    struct Case {
        std::string object;
        std::string problem;
        std::string file = "";
    };
    // The case with the unclosed list gives its scene's file by number, being the twentieth, so a
    // case put in before it shifts that name. The error for too many objects is matched without a
    // line, since that depends on where the limit is reached. In Fine/Nobody/.. the missing step
    // is an error even though the next one would leave it again.
    const Case cases[] = {
        {"{Gizmo: {}}", "no component class \"Gizmo\""},
        {"{colour: red}", "unknown key \"colour\""},
        {"{Gadget: {uses: 1}}", "no configured field \"uses\""},
        {"{Gadget: {partner: Nobody}}", "no object \"Nobody\""},
        {"{Gadget: {partner: ..}}", "no object"},
        {"{Gadget: {tuning: {damage: lots}}}", "whole number"},
        {"{Gadget: {scores: 3}}", "expected a list"},
        {"{Gadget: {mood: Happy}}", "\"Happy\" is no"},
        {"{Gadget: {recipe: none}}", "no \"none\" in recipes/"},
        {"{Gadget: {onUse: Gadget.Explode}}", "no operation \"Explode\""},
        {"{Gadget: {onUse: Gadget.Use twice}}", "other arguments"},
        {"{Gadget: {onUse: Counter.Count}}", "there is no Counter to call"},
        {"{Gadget: {recipe: ../project}}", "leaves the content folder"},
        {"{base: /etc/passwd}", "leaves the content folder"},
        {"{tag: A, tag: B}", "given twice"},
        {"{base: pair, children: {Left: remove, Left/Hand: {}}}", "no child \"Left\""},
        {"{base: board, Gadget#3: remove, Gadget#20: remove}", "no Gadget#20 to remove"},
        {"{position: [1, .inf, 2]}", "expected a number, not \".inf\""},
        {"{Gadget: {tuning: {rate: .inf}}}", "expected a number, not \".inf\""},
        {"{Gadget: {scores: [1, 2", "flow sequence from line 3", "scenes/Bad-20.yaml:4"},
        {std::string(100'000, '['), "nested too deeply"},
        {"{base: loop/a}", "based on itself", "templates/loop.yaml:2"},
        {"{Gadget: {recipe: loop}}", "based on itself", "recipes/loop.yaml:1"},
        {"{base: many/t29}", "too many objects", "templates/many.yaml:"},
        {"{Gadget: {mount: Fine/Nobody/..}}", "no object \"Fine/Nobody/..\""},
        {"{Gadget: {mount: ../../Fine}}", "no object"},
    };
    int number = 0;
    for (const Case& bad : cases) {
        const std::string scene = fmt::format("Bad-{}", ++number);
        // Fine is a sound object beside the broken one; a single mistake still keeps the whole
        // scene from opening.
        WriteContent("scenes/" + scene + ".yaml", "objects:\n  Fine: {}\n  Wrong: " + bad.object);
        EXPECT_FALSE(Game().Open(scene));
        const std::string file = bad.file.empty() ? "scenes/" + scene + ".yaml:3" : bad.file;
        // A list of one matcher demands exactly one error, so a mistake that sets off a second
        // message fails as well.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(bad.problem))));
    }
}

}  // namespace
}  // namespace quarry

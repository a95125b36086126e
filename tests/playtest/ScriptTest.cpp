/*
 * These tests run small scripts against a toy game that the Scripts fixture writes to a temporary
 * folder. A Session starts the game from its options, Play carries out the lines in order, and a
 * line that does not hold throws a Failure. Errors that the game logs do not throw; they collect
 * in the session's journal, which Passes checks at the end. Towards the end the tests leave the
 * toy behind: one starts the built program as a process, and one loads the real game's content.
 */
#include "playtest/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/host/Folders.h"
#include "engine/input/Input.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Gui.h"
#include "playtest/Arguments.h"
#include "support/Process.h"

namespace quarry::playtest {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

/// A game in one component.
class Toy : public Behaviour {
public:
    float health = 0.3f;
    // The hash inside the quotes shows that a script's `#` starts a comment only outside a string.
    std::string motto = "a # b";
    std::vector<int> scores{5, 7};
    Handle<Object> button;
    float walked = 0;
    float turned = 0;
    int clicks = 0;

    float Luck() const { return luck_; }
    int Day() const { return DateTime::Now().Day(); }

    void Jump(Vec3 to, bool boast) {
        transform().SetPosition(to);
        if (boast) Analytics::Send("Jumped");
    }
    void Click() { ++clicks; }
    void Complain() { Log::Error("the toy is broken"); }

private:
    void OnFrame() override {
        walked += Input::RawAxis("Vertical") * Time::Delta();
        turned += Input::RawAxis("Mouse X");
        // Drawn afresh each frame, so the value depends on the seed and on how many frames have
        // run. OneSeedGivesOneRunWithOrWithoutShots relies on that.
        luck_ = Random().Real();
        if (Input::Released(Key::Back)) Application::Quit();
    }
    void OnImmediateDraw() override {
        if (Gui::Button({0, 0, 100, 40}, "Ten more")) clicks += 10;
    }
    void OnQuit() override { Preferences::SetInt("Quits", Preferences::GetInt("Quits") + 1); }

    float luck_ = 0;
};
REFLECT(Toy, CONFIGURED(health, button), STATE(motto, scores, walked, turned, clicks, Luck, Day),
        OPERATIONS(Jump, Click, Complain));

class Scripts : public testing::Test {
protected:
    Scripts() {
        content.Write("project.yaml", "{name: Toy, version: 1, identifier: toy, scenes: [Playroom]}");
        content.Write("templates/toy.yaml", "Toy: {health: 9}");
        content.Write("scenes/Attic.yaml", "objects: {Old toy: {active: false, Toy: {health: 1}}}");
        content.Write("scenes/Blank.yaml", "objects: {}");
        content.Write("scenes/Playroom.yaml", R"(
objects:
  Mr. Spare: {active: false, Toy: {health: 2}}
  Favourite: {Toy: {button: Go}}
  Look area: {active: false, MouseCapture: {}}
  Screen:
    Canvas: {}
    children:
      Go: {RectTransform: {}, Image: {}, Button: {onClick: Toy@Favourite.Click}}
      Caption: {RectTransform: {anchor: Top, size: [400, 50]}, Text: {text: Press to go}}
      Volume: {RectTransform: {anchor: Bottom, size: [400, 50]}, Image: {}, Slider: {}}
      Curtain: {active: false, Image: {}}
)");
        options.contentFolders = {content.Path(), FolderBesideProgram("content")};
    }

    void Passes(std::string_view script) const {
        Session session(options);
        Play(session, script);
        EXPECT_THAT(session.journal.Errors(), IsEmpty());
    }

    /// The real program, which has no toys.
    Process Program(std::string_view script) const {
        // Blank takes the place of Playroom, whose objects need the Toy class that this program
        // does not know.
        content.Write("project.yaml", "{name: Toy, version: 1, identifier: toy, scenes: [Blank]}");
        return Process({FolderBesideProgram("bin") + "/playtest", "--content", content.Path(), "-"}, script);
    }

    TemporaryFolder content;
    RunOptions options;
};

TEST_F(Scripts, ReadWriteAndCallByName) {
    // A bare `Toy` means the active one, Favourite, as long as there is one. Mr. Spare is inactive
    // and left out of the count, which is why one spawn gives 2. In Attic only an inactive toy
    // exists, so the count is 0 and yet `Toy.health` still finds it. An object reference reads as
    // the name of its object, and an empty one as false.
    Passes(R"play(
        expect scene == "Playroom"   # a comment
        expect Toy.health == 0.3
        expect Toy.health <= 0.3
        expect Toy.health ~ 0.302
        expect Toy.motto == "a # b"
        expect Toy.scores[1] > 6
        expect Toy.button == "Go"
        expect Toy@"Mr. Spare".health == 2
        expect Toy@"Mr. Spare".active == false
        expect Toy@"Mr. Spare".button == false
        set Toy.scores[1] 3
        expect Toy.scores[1] == 3
        call Toy.Jump 1 2 3 true
        expect Toy.position.z == 3
        expect events("Jumped") == 1
        set Toy.position 4 5 6
        expect Toy.position.y == 5
        spawn toy 0 8 0
        expect count(Toy) == 2
        expect Toy@"toy(Clone)".position.y == 8
        expect Toy@"toy(Clone)".Luck > 0
        load Attic
        expect count(Toy) == 0
        expect Toy.health == 1)play");
}

TEST_F(Scripts, WorkTheControls) {
    // The clicks add up as 1 for Go, 1 for the same button reached through Toy.button and 10 for
    // Ten more; Screen/Go then makes 13. The slider is 400 wide, so a drag of 100 from its middle
    // ends at 0.5 + 0.25 = 0.75. The string ends after a line break, so the line appended below
    // stands on its own.
    const std::string_view script = R"(
        hold W
        wait 0.5
        release W
        frames 20
        expect Toy.walked ~ 0.5
        hold W
        until Toy.walked > 1 within 0.6
        expect shown("to go") == true
        expect shown("to stop") == false
        tap "Go"
        tap Toy.button
        tap "Ten more"
        expect Toy.clicks == 12
        drag "Volume" 100 0
        expect Slider.value ~ 0.75
        call Object@"Look area".SetActive true
        tap "Screen/Go"
        expect Toy.clicks == 13
        look 30 0
    )";
    Passes(std::string(script) + "expect Toy.turned == 3");
    // With touch on, `look` no longer reaches the Mouse X axis that Toy adds up, whereas with a
    // mouse the 30 arrives there as 3.
    options.touch = true;
    Passes(std::string(script) + "expect Toy.turned == 0");
}

TEST_F(Scripts, RestartOnTheSameSave) {
    // The date given to the first restart still holds after the second, which names none, so Day
    // is 9. Quits is written by Toy::OnQuit and reads 2 at the end, so preferences last from run
    // to run, while timeScale goes back from 0 to 1.
    Passes(R"(
        expect pref.Coins == 0
        set pref.Coins 12
        set pref.Name "Ada L"
        set timeScale 0
        press Escape
        expect scene == ""
        restart 2027-03-09
        restart
        expect pref.Coins == 12
        expect pref.Name == "Ada L"
        expect pref.Quits == 2
        expect timeScale == 1
        expect Toy.Day == 9
    )");
}

TEST_F(Scripts, APreferenceKeepsItsType) {
    Session session(options);
    Play(session, "set pref.Count 2 \n set pref.Volume 0.5 \n set pref.Volume 1");
    EXPECT_EQ(Preferences::GetInt("Count"), 2);
    EXPECT_EQ(Preferences::GetReal("Volume"), 1);
}

TEST_F(Scripts, ALineThatDoesNotHoldSaysWhatItSaw) {
    // health is 0.3f, which as a double is slightly above 0.3, so the first case fails only if
    // both sides are brought to the same precision. The cases with `!=` show that a name that does
    // not exist is a failure and not simply something different.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\nexpect Toy.health > 0.3", "script:2: expect Toy.health > 0.3\n    saw 0.3"},
        {"expect Toy.health ~ 0.31", "saw 0.3"},
        {"expect Toy.motto == 0", "no number"},
        {"expect Toy.helth != 1", "helth"},
        {"expect Tyo.health != 1", "unknown class 'Tyo'"},
        {"expect Toy@Nobody.health != 1", "no Toy on an object named \"Nobody\""},
        {"expect Toy.health = 1", "unknown operator"},
        {"until Toy.clicks == 1 within 2", "saw 0 after 2 s"},
        {"call Toy.Jump 1 2", "Jump"},
        {"set Toy.health soft", "health"},
        {"spawn nothing 0 0 0", "nothing"},
        {"wait -1", "expected: wait S"},
        {"wait 1 2", "expected: wait S"},
        {"hold Spacebar", "unknown key"},
        {"dance", "unknown command"},
        {"tap \"Curtain\"", "\"Curtain\" is hidden"},
        {"call Object@Curtain.SetActive true \n tap \"Go\"", "\"Go\" is covered by \"Curtain\""},
        {"press Back \n press W", "the game has quit"},
    };
    for (const auto& [script, finding] : cases) {
        // Each case needs its own session, because a failed script stops midway and the last one
        // quits the game.
        Session session(options);
        const auto play = [&, script = script] { Play(session, script); };
        EXPECT_THAT(play, ThrowsMessage<Failure>(HasSubstr(finding))) << script;
    }
}

TEST_F(Scripts, ALoggedErrorCountsUnlessItIsAllowed) {
    Session session(options);
    Play(session, "call Toy.Complain \n call Toy.Complain \n expect logged(\"is broken\") == 2");
    // The same message logged twice counts as 2 for `logged` but is listed once, under the line
    // that first caused it. Allowing it afterwards also clears what was already listed.
    EXPECT_THAT(session.journal.Errors(), ElementsAre("script:1: call Toy.Complain\n    error: the toy is broken"));
    Play(session, "allow \"toy is\"");
    EXPECT_THAT(session.journal.Errors(), IsEmpty());
}

// A line of the log may quote a server, and both the echo and the report of errors go to a terminal.
TEST(Journal, WritesOutWhatCouldSteerTheTerminal) {
    // The capture has to start before the journal exists and end after it is gone, or part of the
    // echo could be missed.
    testing::internal::CaptureStderr();
    std::vector<std::string> errors;
    {
        const Journal journal(true);
        Log::Error("Country: {}",
                   "\x1b[2J\u009b"
                   "2J");
        errors = journal.Errors();
    }
    const std::string echoed = testing::internal::GetCapturedStderr();
    for (const std::string& printed : {echoed, errors.at(0)}) {
        EXPECT_THAT(printed, HasSubstr("Country: \\x1b[2J\\u009b2J"));
        // U+009B alone does what escape and `[` do together on a terminal, so neither may get
        // through in its raw form.
        EXPECT_THAT(printed, Not(AnyOf(HasSubstr("\x1b"), HasSubstr("\u009b"))));
    }
}

TEST_F(Scripts, OneSeedGivesOneRunWithOrWithoutShots) {
    // `between` goes between two stretches of random input. If a shot drew a random number or ran
    // an extra frame there, Luck and the stretch after it would come out differently from the run
    // without one.
    const auto outcome = [&](std::uint64_t seed, const std::string& between) {
        options.seed = seed;
        Session session(options);
        Play(session, "monkey 20 \n" + between + "\n monkey 20");
        const Toy& toy = *FindFirst<Toy>();
        return std::tuple(toy.Luck(), toy.walked, toy.clicks, Preferences::GetInt("Quits"));
    };
    const std::string shot = content.Path() + "/shot.png";
    const auto first = outcome(1, "");
    EXPECT_GT(std::get<3>(first), 0) << "the monkey finds the back key, and goes on after a quit";
    EXPECT_EQ(outcome(1, "shot " + shot), first);
    EXPECT_NE(outcome(2, ""), first);
    EXPECT_THAT(ReadWholeFile(shot).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(Scripts, TheProgramTellsTheOutcomeByItsExitCode) {
    Process passing = Program("set timeScale 0.25 \n print timeScale \n print scene");
    EXPECT_EQ(passing.Wait(), 0) << passing.Errors();
    EXPECT_EQ(passing.Output(), "0.25\nBlank\n");

    // The first line fails as an expectation and the second as a command; both must end in exit
    // code 1 with the line itself in the error text.
    for (const char* line : {"expect timeScale == 2", "load Nowhere"}) {
        Process failing = Program(line);
        EXPECT_EQ(failing.Wait(), 1);
        EXPECT_THAT(failing.Errors(), HasSubstr(line));
    }
}

// The engine passes over a name that it does not know there, so only a program with every class can catch a slip.
TEST(WholeGame, TheOrderOfClassesNamesOnlyRealOnes) {
    const Session session;
    for (const auto& [end, names] : Content::Project()["order"].Entries()) {
        for (const Node& name : names.Items()) EXPECT_TRUE(FindClass(name.Text())) << name.Text();
    }
}

}  // namespace
}  // namespace quarry::playtest

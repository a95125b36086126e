/*
 * Plays the tutorial to its end by different routes and checks which scene follows and which
 * analytics events are counted, then tests the pointing arrow and the fading hint on a small scene
 * of their own. The event counts keep growing while a test runs, so a test that opens the tutorial
 * repeatedly compares them with values read beforehand. Handles turn false once their object is
 * destroyed, which is how the death of an enemy is noticed.
 */
#include "core/BackButton.h"
#include "core/Data.h"
#include "core/SceneManagement.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "enemies/Stats.h"
#include "engine/online/Analytics.h"
#include "menus/TutorialHints.h"
#include "menus/TutorialManager.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

using TutorialTest = InputTest;

TEST_F(TutorialTest, BeatingEveryoneEarlyEndsItAtOnce) {
    Open("Tutorial");
    const TutorialManager& tutorial = Named<TutorialManager>("Tutorial");
    Seconds(3.2f);
    for (const auto& enemy : tutorial.enemies) {
        // The stage has to be Look before each kill, so the enemies fall without the tutorial
        // moving on.
        EXPECT_EQ(tutorial.stage, TutorialManager::TutorialStage::Look);
        enemy->Damage(1000, kForward, Vec3(0));
        ASSERT_TRUE(Until([&] { return !enemy; }, 5));
    }
    Seconds(0.5f);
    EXPECT_TRUE(Shown("Training complete"));
    EXPECT_FALSE(Named("Skip tutorial").Active());
    EXPECT_TRUE(Data::FinishedTutorial());

    // Opening it again after finishing counts as a replay, so the number of starts stays at 1.
    Open("Tutorial");
    EXPECT_EQ(Analytics::Count("TutorialStarted"), 1);
    EXPECT_EQ(Analytics::Count("ReplayingTutorial"), 1);
}

TEST_F(TutorialTest, TheFirstOfItsEndAndTheBackKeyInOneFrameWins) {
    // The two possible destinations are replaced by scenes of one object, so the test depends on
    // nothing in the real ones.
    WriteContent("scenes/LevelSelect.yaml", "objects: {Map: {}}");
    WriteContent("scenes/Menu.yaml", "objects: {Title: {}}");
    const struct {
        bool finishedFirst;
        bool loadingPopup;  // without it, the back key finds no popup over the tutorial
        const char* scene;
        const char* event;
    } cases[] = {{true, true, "LevelSelect", "TutorialFinished"},
                 {true, false, "LevelSelect", "TutorialFinished"},
                 {false, true, "Menu", "TutorialSkipped"}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}", expected.scene, expected.loadingPopup));
        Open("Tutorial");
        Data::ReplayingTutorial(false);  // or the end too would lead to the menu
        UIManager& shell = *UIManager::Instance();
        // Kept so that the loader can be put back after the case that removes it; the next case
        // needs it again.
        const Handle<UILoading> loader = shell.loader;
        if (!expected.loadingPopup) shell.loader = nullptr;
        const int finished = Analytics::Count("TutorialFinished");
        const int skipped = Analytics::Count("TutorialSkipped");
        TutorialManager& tutorial = Named<TutorialManager>("Tutorial");
        if (expected.finishedFirst) tutorial.FinishedTutorial();
        // No frame runs between this and FinishedTutorial(), whichever comes first, so both
        // requests fall into the same frame.
        BackButton::Press();
        if (!expected.finishedFirst) tutorial.FinishedTutorial();
        ASSERT_TRUE(Until([] { return SceneManagement::Name() != "Tutorial"; }));
        // Gives a second, losing request time to load its scene or count its event before the
        // checks.
        Frames(30);
        shell.loader = loader;
        EXPECT_EQ(SceneManagement::Name(), expected.scene);
        // The two increases together must be 1: the winner reports once and the loser not at all.
        EXPECT_EQ(Analytics::Count("TutorialFinished") - finished + Analytics::Count("TutorialSkipped") - skipped, 1);
        EXPECT_EQ(Analytics::Count(expected.event), (expected.finishedFirst ? finished : skipped) + 1);
    }
}

TEST_F(TutorialTest, TheArrowPassesOverWhatIsGoneAndAHintFadesInItsTime) {
    OpenObjects(R"(
  Arrow: {TutorialArrow: {ObjectsToPointAt: [First, Second, Third]}}
  First: {position: [0, 0, 5]}
  Second: {position: [5, 0, 0]}
  Third: {position: [-5, 0, 0]}
  Hint: {Text: {}, TextOrImageFader: {FadeSpeed: 2, m_Texts: [.]}}
)");
    // Two of the three targets go before the arrow is checked, so it has to skip both and turn to
    // Third at x = -5, which is the direction (-1, 0, 0).
    Destroy(Named("Second"));
    Destroy(Named("First"));
    Frames(4);
    EXPECT_THAT(Named("Arrow").transform().Forward(), Near({-1, 0, 0}));
    Destroy(Named("Third"));

    Named<TextOrImageFader>("Hint").FadeOut();
    // At a fade speed of 2 the hint needs 1 / 2 = 0.5 seconds: it is still there after 0.4 and
    // gone after 0.55.
    Seconds(0.4f);
    EXPECT_TRUE(Named("Hint").Active());
    Seconds(0.15f);
    EXPECT_FALSE(Named("Hint").Active());
    // With its last target destroyed, the arrow hides itself.
    EXPECT_FALSE(Named("Arrow").Active());
}

}  // namespace
}  // namespace quarry

/*
 * Runs the shell, which is the UIManager with its canvases, loading popup, fader and settings,
 * over scenes that contain little else. Tests open a scene by name, drive the shell through its
 * public members or simulated input, and step time with Seconds or Frames. The shell outlives the
 * scene that brought it, so references into it stay usable across loads, and several tests check
 * what a load resets or keeps. Callbacks made by Noting append to one shared list, which is how
 * the order and number of notifications are checked. Later tests cover single components such as
 * buttons, fades, timers and scene links.
 */
#include "core/BackButton.h"
#include "core/LevelLoadFade.h"
#include "core/Locator.h"
#include "core/MenuTimer.h"
#include "core/SceneHelpers.h"
#include "core/SceneManagement.h"
#include "core/SettingsManager.h"
#include "core/UIButton.h"
#include "core/UIFader.h"
#include "core/UIGamePlay.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real shell over scenes that hold nothing else.
class ShellTest : public InputTest {
protected:
    // The scenes are written before a test opens one. Each brings the boot template, so any of
    // them can be the first to set up the shell.
    ShellTest() {
        for (const char* scene : {"Menu", "LevelSelect", "LevelSelect2", "Level2", "Tutorial", "Credits"}) {
            WriteContent(fmt::format("scenes/{}.yaml", scene), "objects: {Boot: {base: shell/boot}}");
        }
    }

    // Needs a scene with the shell to have been opened, since the instance is dereferenced without
    // a check.
    UIManager& Shell() { return *UIManager::Instance(); }
    bool Loading() { return Shell().loader->object().Active(); }
    // Binds the callback to the shell and copies the text into it, because the call happens long
    // after the argument is gone. The shell must exist when this is called, not just when the
    // callback runs.
    Callback<> Noting(std::string what) {
        return {&Shell(), [this, what] { notes.push_back(what); }};
    }

    std::vector<std::string> notes;
};

TEST_F(ShellTest, EachSceneGetsItsCanvasesFromTheOneShell) {
    struct Step {
        const char* scene;
        bool menu, hud, powerUp;
    };
    // A level and the tutorial show the HUD, both level selections show the power-up canvas, the
    // menu shows its own, and Credits shows none of the three. The order makes a canvas that was
    // on in one scene have to go off in a later one.
    for (const auto& [scene, menu, hud, powerUp] : {
             Step{"Level2", false, true, false},
             Step{"LevelSelect", false, false, true},
             Step{"LevelSelect2", false, false, true},
             Step{"Menu", true, false, false},
             Step{"Credits", false, false, false},
             Step{"Tutorial", false, true, false},
         }) {
        SCOPED_TRACE(scene);
        Open(scene);
        EXPECT_EQ(Shell().m_MenuCanvas->Active(), menu);
        EXPECT_EQ(Shell().m_GamePlayCanvas->Active(), hud);
        EXPECT_EQ(Shell().m_PowerUpCanvas->Active(), powerUp);
        // Every scene here brings the boot template again, yet one manager must remain.
        EXPECT_EQ(FindAll<UIManager>().size(), 1u);
    }
    // The position among the children is part of what is checked: a new child placed ahead of the
    // loading popup moves it and fails this line.
    EXPECT_TRUE(Shell().transform().Child(6)->Get<UILoading>());
}

TEST_F(ShellTest, ALevelStartsWithATidyHud) {
    Open("Level2");
    // The reference is used again after the second Open, which works because the HUD belongs to
    // the lasting shell.
    const UIGamePlay::Normal& hud = Shell().gameplay->normal;
    hud.tapIcon->object().SetActive(true);
    hud.crosshairs->object().SetActive(false);
    Shell().SetInvulnerabilityPanelStatus(true);
    Named("Skip tutorial").SetActive(true);

    // Opening the same level again has to undo all four changes made above.
    Open("Level2");
    EXPECT_FALSE(hud.tapIcon->object().Active());
    EXPECT_TRUE(hud.crosshairs->object().Active());
    EXPECT_FALSE(Shell().invulnerabilityPanel->Active());
    EXPECT_FALSE(Named("Skip tutorial").Active());
}

TEST_F(ShellTest, BarsStayInRangeAndTheShieldClosesItself) {
    Open("Level2");
    // The bars hold fractions from 0 to 1: 150 of 100 is cut to 1 and 2 of 8 gives 0.25. For 0 of
    // 0 there is no quotient, and the bar must read 0.
    Shell().SetHealth(150, 100);
    Shell().SetStamina(2, 8);
    Shell().SetAmmo(0, 0);
    EXPECT_EQ(Shell().m_HealthBar->Value(), 1);
    EXPECT_EQ(Shell().m_StaminaBar->Value(), 0.25f);
    EXPECT_EQ(Shell().m_AmmoBar->Value(), 0);

    Shell().SetInvulnerabilityPanelStatus(true);
    Shell().UpdateInvulnerabilityShieldText("37");
    Seconds(0.5f);
    EXPECT_TRUE(Shown("37"));
    // The panel is given half a second, since it closes over time and is not required to be gone
    // at once.
    Shell().SetInvulnerabilityPanelStatus(false);
    Seconds(0.5f);
    EXPECT_FALSE(Shell().invulnerabilityPanel->Active());
}

TEST_F(ShellTest, TheLoadingPopupClosesBeforeItReportsAndEachListenerRunsOnce) {
    Open("Menu");
    UIManager::LoadScene("Credits", Noting("first"));
    // This request arrives while the first is still under way. The later scene wins, but both
    // listeners are kept.
    UIManager::LoadScene("LevelSelect", Noting("second"));
    Shell().loader->AddOnClose(Noting("closed"));

    // At 0.4 seconds the new scene is open while the popup still covers it, so the canvas for that
    // scene waits. By 0.6 seconds the popup has closed and the canvas is on.
    Seconds(0.4f);
    EXPECT_EQ(SceneManagement::Name(), "LevelSelect");
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(Shell().m_PowerUpCanvas->Active());

    Seconds(0.2f);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(Shell().m_PowerUpCanvas->Active());

    // One more load shows that old listeners are not called again. "closed" was added last but
    // comes first, because the popup closes before the load is reported.
    UIManager::LoadScene("Menu");
    Seconds(1);
    EXPECT_THAT(notes, ElementsAre("closed", "first", "second"));
}

TEST_F(ShellTest, AFailedLoadDoesNotLeaveThePopupUp) {
    Open("Menu");
    UIManager::LoadScene("Nowhere", Noting("loaded"));
    // Switching the canvas off by hand makes the last check mean something: the failed load must
    // turn the current scene's canvas back on.
    Shell().m_MenuCanvas->SetActive(false);
    Frames(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(Shell().m_MenuCanvas->Active());
}

TEST_F(ShellTest, AShellWithoutItsHudAndLoadingBarSaysSoOnceAndStillLoadsAndSwitches) {
    // A shell based on the real one, with its HUD and the parts of its loading popup set to null.
    WriteContent("templates/shell/bare.yaml", R"(base: shell/shell
UIManager: {gameplay: ~}
children: {Loading: {UILoading: {loadingBar: ~, loadingLabel: ~}}})");
    // Replaces the boot template, so the scenes written by the constructor now bring the bare
    // shell.
    WriteContent("templates/shell/boot.yaml", R"(Boot: {lasting: ["template:online/services", "template:shell/bare",
        "template:shell/fader", "template:maps/extra-levels"]})");
    Open("Menu");
    // The missing HUD is reported when the shell starts and the missing loading parts at the first
    // load. Neither may stop the manager from registering itself, loading scenes or switching
    // canvases.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no gameplay HUD")));
    EXPECT_EQ(Locator::Get<UIManager>(), UIManager::Instance());
    EXPECT_TRUE(Shell().m_MenuCanvas->Active());

    UIManager::LoadScene("Level2", Noting("loaded"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no loadingBar and no loadingLabel")));
    EXPECT_TRUE(Loading());
    Seconds(1);
    EXPECT_EQ(SceneManagement::Name(), "Level2");
    EXPECT_FALSE(Loading());
    EXPECT_THAT(notes, ElementsAre("loaded"));
    EXPECT_TRUE(Shell().m_GamePlayCanvas->Active());
    EXPECT_FALSE(Shell().m_MenuCanvas->Active());

    UIManager::LoadScene("Menu");
    Seconds(1);
    EXPECT_TRUE(Shell().m_MenuCanvas->Active());
    EXPECT_FALSE(Shell().m_GamePlayCanvas->Active());
}

TEST_F(ShellTest, BackWhileLoadingLeavesALevelButNotTheMenu) {
    // Each pair is the starting scene and where the press must lead while Credits is loading. From
    // Level2 and Tutorial the press overrides the load. From Menu it is ignored: Credits opens and
    // the game is not asked to quit.
    for (const auto& [from, to] : {std::pair{"Level2", "LevelSelect"}, {"Tutorial", "Menu"}, {"Menu", "Credits"}}) {
        Open(from);
        UIManager::LoadScene("Credits");
        BackButton::Press();
        Seconds(1);
        EXPECT_EQ(SceneManagement::Name(), to);
        EXPECT_FALSE(Loading());
        EXPECT_FALSE(Game().QuitRequested());
    }
}

TEST_F(ShellTest, WithoutTheShellASceneStillLoads) {
    OpenObjects("Lone: {}");
    UIManager::LoadScene("Credits");
    EXPECT_TRUE(Until([] { return SceneManagement::Name() == "Credits"; }, 1));
}

TEST_F(ShellTest, SettingsGiveALevelItsPausePopupAndLookAreaBack) {
    Open("Level2");
    SettingsManager& settings = Named<SettingsManager>("Settings");
    // A plain inactive object plays the pause popup, so the test can see whether closing the
    // settings turns it on.
    settings.MyPauseCanvas = Object::Create("Pause stand");
    settings.MyPauseCanvas->SetActive(false);
    Time::SetScale(0);

    settings.object().SetActive(true);
    EXPECT_FALSE(settings.m_CameraMoveTouch->Active());
    EXPECT_TRUE(Named("Rate button").Active()) << "as in the menu";
    // Closing by the back key brings back the popup and the look area but leaves time stopped,
    // because the level is still paused.
    BackButton::Press();
    EXPECT_TRUE(settings.MyPauseCanvas->Active());
    EXPECT_TRUE(settings.m_CameraMoveTouch->Active());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShellTest, SettingsRestartTimeInTheMenuUnlessRatingStoppedIt) {
    Open("Menu");
    SettingsManager& settings = Named<SettingsManager>("Settings");
    // The rated pass comes first, so the second pass also shows that the rating does not carry
    // over to the next opening.
    for (const bool rated : {true, false}) {
        settings.object().SetActive(true);
        Time::SetScale(0);
        if (rated) settings.RateUsClicked();
        settings.CloseButtonClicked();
        EXPECT_EQ(Time::Scale(), rated ? 0 : 1);
    }
}

TEST_F(ShellTest, AUIButtonReportsAReleaseOnlyIfThePointerStayed) {
    OpenObjects("Screen: {Canvas: {}, children: {Key: {RectTransform: {}, Image: {}, UIButton: {}}}}");
    UIButton& button = Named<UIButton>("Key");
    std::string heard;
    // The status must already be set when the down listeners run; otherwise a question mark is
    // recorded.
    button.down.Listen(&button, [&] { heard += button.m_Status ? "down " : "?"; });
    button.up.Listen(&button, [&] { heard += "up "; });
    button.AddOnUp({&button, [&] { heard += "onUp "; }});

    Tap("Key");
    EXPECT_EQ(std::exchange(heard, ""), "down up onUp ");
    // The first drag presses on the key and lets go 300 to the right of it, which gives a press
    // but no release. The second starts out there and ends on the key, which gives nothing. The
    // status is cleared all the same.
    Drag(Vec2{640, 360}, {300, 0});
    Drag(Vec2{940, 360}, {-300, 0});
    EXPECT_EQ(heard, "down ");
    EXPECT_FALSE(button.m_Status);
}

TEST_F(ShellTest, TheFaderCoversActsAndUncovers) {
    Open("Menu");
    UIFader& fader = *Locator::Get<UIFader>();
    fader.Fade({&fader, [&] { notes.push_back(fmt::format("covered {}", fader.image->color.a)); }}, Noting("clear"));
    // A fade is already running, so this request is dropped along with its callback, and "ignored"
    // must not turn up in the notes.
    fader.FadeIn(Noting("ignored"));

    // Covering takes half a second, so the alpha is about 0.5 halfway. The first callback runs at
    // full cover, which the recorded alpha of 1 proves.
    Seconds(0.25f);
    EXPECT_NEAR(fader.image->color.a, 0.5f, 0.05f);
    Seconds(1);
    EXPECT_THAT(notes, ElementsAre("covered 1", "clear"));
    EXPECT_EQ(fader.image->color, kClear);
}

TEST_F(ShellTest, ALevelFadesInAndReloadsOnceFadedOut) {
    Open("Level2");
    // The scene's name is Level2 before and after the reload, so the loss of this object is what
    // shows that a reload took place.
    const Handle<Object> marker = Object::Create("Marker");
    const auto fade = [](bool in) {
        const Handle<Object> cover = Spawn(LoadTemplate("shell/level-fade"));
        cover->Get<LevelLoadFade>()->FadeAndLoadLevel(kBlack, 2, in);
        return cover->Get<Image>();
    };

    // Fading in starts opaque and takes 2 seconds, after which the cover destroys itself and the
    // handle reads as empty.
    const Handle<Image> in = fade(true);
    EXPECT_GT(in->color.a, 0.98f);
    Seconds(2.1f);
    EXPECT_FALSE(in);

    const Handle<Image> out = fade(false);
    // After 1.9 of 2 seconds the alpha is 1.9 / 2 = 0.95 and the marker is still there. The reload
    // comes once the fade is complete.
    Seconds(1.9f);
    EXPECT_NEAR(out->color.a, 0.95f, 0.02f);
    EXPECT_TRUE(marker);
    Seconds(0.2f);
    EXPECT_FALSE(marker);
    EXPECT_EQ(SceneManagement::Name(), "Level2");
}

TEST_F(ShellTest, TheOlderLoaderTakesANameOrABuildIndex) {
    Open("Menu");
    for (const Value& scene : {Value("Credits"), Value(Scenes::BuildIndex("Credits"))}) {
        // Goes back to the menu first, because the previous pass ended in Credits and the check
        // would otherwise hold without a load.
        UIManager::LoadScene("Menu");
        Seconds(1);
        const Handle<Object> loader = Spawn(LoadTemplate("shell/loading-object"));
        Frames(1);

        loader->Send("LoadNextLevel", scene);
        Seconds(0.5f);
        EXPECT_EQ(SceneManagement::Name(), "Credits");
        EXPECT_FALSE(loader);
    }
}

TEST_F(ShellTest, SceneLinksOpenTheirScenes) {
    OpenObjects(
        "Screen: {Canvas: {}, children: {Credits: {base: ui/button, LoadScene: {}, Button: {onClick: "
        "LoadScene.OnClick}}}}");
    Tap("Credits");
    EXPECT_EQ(SceneManagement::Name(), "Credits");

    // The same kind of link on an object in the world: the tap has to reach the collider 4 units
    // in front of the camera.
    OpenObjects(
        "{Eye: {Camera: {}}, Door: {position: [0, 0, 4], BoxCollider: {}, ButtonClick: {ButtonLocation: Menu}}}");
    Tap("Door");
    EXPECT_EQ(SceneManagement::Name(), "Menu");
}

TEST_F(ShellTest, TheFirstMenuTimerCountsRealSecondsUntilALevelOpens) {
    OpenObjects("Timer: {MenuTimer: {}}", "Lobby");
    const auto timer = FindFirst<MenuTimer>();
    // Real seconds are counted, so stopping game time makes no difference: 2.5 seconds give 2
    // whole ones.
    Time::SetScale(0);
    Seconds(2.5f);
    // The scene brings a timer of its own when opened again. The one from the first visit stays,
    // and opening a level removes it.
    Open("Lobby");
    Open("LevelSelect");
    EXPECT_THAT(FindAll<MenuTimer>(), ElementsAre(timer));
    EXPECT_EQ(timer->seconds, 2);

    Open("Level2");
    EXPECT_FALSE(timer);
}

TEST_F(ShellTest, SmallComponentsHaveTheirEffects) {
    // Set before the scene opens, because the label is scaled for this screen size: its font goes
    // from 20 to 14.
    options.screenSize = {300, 200};
    OpenObjects(R"(
Label: {Text: {fontSize: 20}, TextScalingScript: {m_AmmoText: .}}
Pulse: {SineScaler: {rate: 1.5708, midScale: 3, ratio: 2}}
Wheel: {RotateLevels: {rotationSpeed: [0, 90, 0]}}
Apple only: {iOSGameObjectEnabler: {}}
Chime: {AudioSource: {clip: music/menu}, PlayAudio: {}}
Pictures: {TextureManager: {m_LevelWonTextureButtons: [icons/star]}}
Later pictures: {TextureManager: {}}
Relay: {TestButtonScript: {}, DelegateDispatcher: {eventToDispatch: TestButtonScript.TestButton}}
)");
    // The frames bring the clock to about one second. A rate of 1.5708 is then a quarter of a sine
    // wave, where the sine is 1, so the scale is 3 * 2 = 6. The wheel has turned 90 degrees, from
    // forward to right.
    Frames(59);
    Named("Relay").Send("dispatchEvent");

    EXPECT_EQ(Named<Text>("Label").fontSize, 14);
    EXPECT_THAT(Named("Pulse").transform().LocalScale(), Near({6, 6, 0}, 0.01f));
    EXPECT_THAT(Named("Wheel").transform().Forward(), Near(kRight, 0.01f));
    EXPECT_FALSE(Named("Apple only").Active());
    EXPECT_EQ(Logged("BUTTON WORKS"), 1);
    EXPECT_TRUE(Named<AudioSource>("Chime").IsPlaying());

    Named<SineScaler>("Pulse").PingPong();
    EXPECT_THAT(Named("Pulse").transform().LocalScale(), Near(Vec3(1.57f), 0.01f));

    // Of the two managers the first remains, and it also survives the change to another scene.
    Open("Menu");
    ASSERT_EQ(FindAll<TextureManager>().size(), 1u);
    EXPECT_EQ(TextureManager::Instance()->object().Name(), "Pictures");
}

}  // namespace
}  // namespace quarry

/*
 * Leads through the screens a player passes before the first level: splash, privacy text, menu and
 * comic. Most scenes are written inline, with just the objects a test needs, so that a reference
 * left out shows what the component falls back on. Where the shell is booted, the screens must
 * find its UIManager and its loading popup; the last tests take one or the other away and check
 * that the way on still ends in a defined place.
 */
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UILoading.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "menus/ComicController.h"
#include "menus/LogoChangerScript.h"
#include "menus/SmallPrint.h"
#include "menus/UIMenu.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

using FrontDoorTest = InputTest;

TEST_F(FrontDoorTest, TheSplashShowsTheFirstEntryOfTheAccountAndKeepsTheSettingsItFellBackOn) {
    OpenObjects(R"(
Camera: {Camera: {clear: Color}}
Logo: {SpriteRenderer: {}}
Splash:
  LogoChangerScript:
    spriteRenderer: Logo
    camera: Camera
    content: [{studio: A_Tesselwick, _sprite: icons/skull, _color: ink}, {studio: A_Tesselwick, _sprite: icons/play}])");
    // Both entries name the same studio, so the logo and the background tell which one was taken:
    // the first. The scene gives no settings, and the component has to hold on to the shared
    // instance it used instead.
    LogoChangerScript& splash = Named<LogoChangerScript>("Splash");
    EXPECT_EQ(splash.settings.get(), &StudioSettings::Instance());
    EXPECT_EQ(Named<SpriteRenderer>("Logo").sprite, splash.content[0].sprite());
    EXPECT_NE(splash.content[0].sprite(), splash.content[1].sprite());
    EXPECT_EQ(Named<Camera>("Camera").backgroundColor, splash.content[0].color());

    LogoChangerScript::Content& second = splash.content[1];
    EXPECT_EQ(second.Name(), "");
    // The name is not filled in by loading the scene; this call derives it from the studio.
    second.UpdateName();
    EXPECT_EQ(second.Name(), "A_Tesselwick");
    EXPECT_EQ(second.Studio(), StudioSettings::Studio::A_Tesselwick);
}

TEST_F(FrontDoorTest, ThePrivacyTextNamesThePublisherAndKeepsTheSettingsItFellBackOn) {
    // The label "." refers to the Text on the same object, which is why the finished sentence is
    // read from Policy itself. {0} takes the publisher's name and {1} the address.
    OpenObjects(R"(Policy: {Text: {}, UIPrivacyPolicy: {label: ., privacyPolicy: "{0} answers at {1}."}})");
    EXPECT_EQ(Named<UIPrivacyPolicy>("Policy").settings.get(), &StudioSettings::Instance());
    EXPECT_EQ(Named<Text>("Policy").text, "Battle Tesselwick Studio answers at support@tesselwick.example.");
}

TEST_F(FrontDoorTest, TheMenuKnowsTheShellAndTakesItsDeadButtonsQuietly) {
    OpenObjects(R"(
Boot: {base: shell/boot}
Screen:
  Canvas: {sortOrder: 20}
  UIMenu: {playButton: Play, tutorialButton: Play, weaponButton: Play}
  children:
    Play: {base: ui/button, UIButton: {}, RectTransform: {at: [0, 100]}}
    More games: {base: ui/button, Button: {onClick: [UIMenu.MoreGamesButton, UIMenu.TrailerButton]}})",
                "Shelf");
    EXPECT_EQ(Named<UIMenu>("Screen").UI.Find(), Locator::Get<UIManager>().Find());
    Tap("More games");
    // A button that did lead somewhere would have changed the scene or closed the screen within
    // this second.
    Seconds(1);
    EXPECT_EQ(SceneManagement::Name(), "Shelf");
    EXPECT_TRUE(Named("Screen").Active());
}

TEST_F(FrontDoorTest, TheComicEndsInTheFirstLevelThroughTheShellsPopupAndStopsWithoutOne) {
    Open("Cinematic");
    ComicController& comic = *FindFirst<ComicController>();
    EXPECT_EQ(comic.managerUI.Find(), Locator::Get<UIManager>().Find());
    EXPECT_EQ(comic.m_Anim.Find(), comic.Get<Animator>().Find());
    comic.EndComic();
    // Checked with no frame in between, so the popup has to come up within EndComic itself and not
    // at some later update.
    EXPECT_TRUE(UIManager::Instance()->Loader()->object().Active());
    EXPECT_TRUE(Until([] { return SceneManagement::Name() == "Level1"; }));

    // The shell from the first half would otherwise still be there. The animator file is written
    // before the scene that names it is opened.
    Quit();
    WriteContent("animators/strip.yaml", "parameters: {endComics: false}\nstates: {Reading: {}}");
    OpenObjects(R"(
Comic:
  AudioSource: {}
  Animator: {controller: strip}
  ComicController: {m_TimeBetweenSlides: 0.1, m_Music: ., m_ComicImages: [Page]}
  children: {Page: {children: {Panel: {active: false}}}})",
                "Strip");
    EXPECT_FALSE(Named<ComicController>("Comic").managerUI);
    // One panel at 0.1 seconds is over long before this. Without a shell the comic switches itself
    // off and the scene stays.
    Seconds(2.5f);
    EXPECT_FALSE(Named("Comic").Active());
    EXPECT_EQ(SceneManagement::Name(), "Strip");
}

TEST_F(FrontDoorTest, AShellWithoutItsLoadingPopupStillReachesTheFirstLevelAndSaysWhy) {
    // The parameter is auto because the two lambdas passed in have different types. A failed
    // ASSERT leaves only this lambda, and does so before Quit.
    const auto reachesTheFirstLevel = [this](std::string_view scene, auto leave) {
        SCOPED_TRACE(scene);
        Open(scene);
        // The popup is removed after the scene has opened and before the player leaves, so the
        // screen finds the shell but not its popup. Quit at the end gives the next scene a
        // complete shell again.
        DestroyNow(UIManager::Instance()->loader->object());
        leave();
        EXPECT_TRUE(Until([] { return SceneManagement::Name() == "Level1"; }));
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::HasSubstr("No loading popup"));
        Quit();
    };
    reachesTheFirstLevel("Menu", [] { FindFirst<UIMenu>()->PlayButton(); });
    reachesTheFirstLevel("Cinematic", [] { FindFirst<ComicController>()->EndComic(); });
}

}  // namespace
}  // namespace quarry

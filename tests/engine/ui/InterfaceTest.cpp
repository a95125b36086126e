/*
 * Opens small scenes written as text, steers them with simulated taps, drags, fingers and the
 * wheel, and checks where elements lie, who hears a press and which quads are painted. The
 * InterfaceTest cases put their elements on a canvas through a shared fixture and read results
 * from probe behaviours, Inspect or Overlay::Paint; the TextLayoutTest cases build layouts
 * directly, without a scene. Expected numbers assume a 1280 by 720 screen until a test resizes it.
 * Screen points count y upward from the bottom, while immediate Gui rectangles count it downward
 * from the top, hence the 720 - y terms.
 */
#include "engine/content/Node.h"
#include "engine/input/InputFeed.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Notes the pointer events of its object.
class PointerLog : public Behaviour, public PointerHandler, public ColliderPressHandler {
public:
    // One word and a blank per event, in order of arrival, so a single string comparison checks
    // both which events came and their sequence.
    std::string heard;

    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnColliderPressed() override { heard += "pressed "; }
};
REFLECT(PointerLog);

class GuiProbe : public Behaviour {
public:
    // Starts as an empty lambda because calling an empty std::function throws, and a frame may
    // draw before the test has set its own.
    std::function<void()> draw = [] {};

private:
    void OnImmediateDraw() override { draw(); }
};
REFLECT(GuiProbe);

class InterfaceTest : public InputTest {
protected:
    /// `children` is indented by four blanks.
    void OpenCanvas(const std::string& children, const std::string& others = "") {
        // Nothing separates the parts, so `children` must begin with a line break, and must end
        // with one whenever `others` follows.
        OpenObjects("Canvas:\n  Canvas: {}\n  children:" + children + others);
    }

    // Adds the distances of the two opposite corners and allows a tenth of a pixel for rounding. A
    // NaN in the placement makes the comparison false and so counts as a failure, which prints the
    // rectangle found.
    testing::AssertionResult LiesAt(std::string_view name, Rect expected) {
        const Rect at = Named<RectTransform>(name).Place().OnScreen();
        if (Distance(at.Min(), expected.Min()) + Distance(at.Max(), expected.Max()) < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << at.x << ", " << at.y << ", " << at.width << ", " << at.height;
    }

    // Empties the log as it reads it, so each check sees just the events since the previous one.
    std::string Heard(std::string_view name) { return std::exchange(Named<PointerLog>(name).heard, ""); }
};

TEST_F(InterfaceTest, AnchorsHoldElementsInPlaceOnEveryScreen) {
    OpenCanvas(R"(
    Corner: {RectTransform: {anchor: TopRight, margin: 20, at: [-10, 0], size: [100, 40]}}
    Edge: {RectTransform: {anchor: BottomEdge, margin: [40, 0, 80, 8], size: 16}}
    Point: {RectTransform: {anchor: [0.25, 0.5], size: 80}}
    Posed: {position: [100, 0, 0], rotation: [0, 0, 90], scale: 2, RectTransform: {size: [40, 20]}}
)");
    // The margin and the offset add up: 1280 - 20 - 10 - 100 = 1150 across and 720 - 20 - 40 = 660
    // up.
    EXPECT_TRUE(LiesAt("Corner", {1150, 660, 100, 40}));
    // Margins run left, top, right, bottom: the width is 1280 - 40 - 80 = 1160, and 8 lifts the
    // bar off the bottom.
    EXPECT_TRUE(LiesAt("Edge", {40, 8, 1160, 16}));
    EXPECT_TRUE(LiesAt("Point", {280, 320, 80, 80}));
    // Scale 2 makes 80 by 40 and the quarter turn swaps the sides, around a centre 100 right of
    // the middle: 740 - 20 = 720.
    EXPECT_TRUE(LiesAt("Posed", {720, 320, 40, 80}));

    Game().Resize({2560, 1080});
    // The smaller ratio sets the canvas scale: 1080 / 720 = 1.5 wins over 2560 / 1280 = 2. At 800
    // by 480 below it is the width, 800 / 1280 = 0.625.
    EXPECT_TRUE(LiesAt("Corner", {2365, 990, 150, 60}));
    Game().Resize({800, 480});
    EXPECT_TRUE(LiesAt("Edge", {25, 5, 725, 10}));

    Named<RectTransform>("Posed").SetScreenPosition({50, 60});
    EXPECT_TRUE(LiesAt("Posed", {37.5f, 35, 25, 50}));
}

TEST_F(InterfaceTest, AStackClosesTheGapOfAHiddenChild) {
    OpenCanvas(R"(
    Row:
      RectTransform: {anchor: BottomLeft, size: [400, 100]}
      Stack: {direction: Row, spacing: 10, align: End}
      children:
        A: {RectTransform: {anchor: Top, size: 50}}
        B: {RectTransform: {size: 60}}
        C: {RectTransform: {anchor: Column, margin: 5, size: 20}}
)");
    // The row packs from its right end: C with its margins takes 370 to 400, B 300 to 360 and A
    // 240 to 290. Across the row each child keeps its own anchor, so A sits at the top and C
    // stretches between its margins.
    EXPECT_TRUE(LiesAt("A", {240, 50, 50, 50}));
    EXPECT_TRUE(LiesAt("C", {375, 5, 20, 90}));

    Named("B").SetActive(false);
    // B gives up its 60 and one spacing of 10, so A moves right by 70.
    EXPECT_TRUE(LiesAt("A", {310, 50, 50, 50}));
}

TEST_F(InterfaceTest, TheTopmostBlockingElementTakesThePointer) {
    options.touch = true;
    options.touch = true;
    OpenCanvas(R"(
    Low: {Image: {}, PointerLog: {}}
    High: {RectTransform: {size: 200}, PointerLog: {}, children: {Face: {Image: {color: clear}}}}
    Caption: {Text: {text: Through}}
    Ghost: {Image: {}, CanvasGroup: {blocksPointer: false}}
    Window: {RectTransform: {anchor: Left}, Clip: {}, children: {Wide: {RectTransform: {size: 2000}, Image: {}}}}
)",
               "Beneath: {Canvas: {sortOrder: -1}, Image: {}, PointerLog: {}}");
    Tap(Vec2{640, 360});
    // The press hits the fully transparent Face, which has no handler, and goes up to its parent
    // High. Caption and Ghost lie above but let it through.
    EXPECT_EQ(Heard("High"), "enter down up click exit ");
    EXPECT_EQ(Heard("Low"), "");

    Tap(Vec2{50, 360});
    EXPECT_EQ(Heard("Low"), "") << "an element without a handler still blocks";
    Tap(Vec2{150, 360});
    EXPECT_EQ(Heard("Low"), "enter down up click exit ") << "what is clipped away does not";
    EXPECT_EQ(Heard("Beneath"), "");
}

TEST_F(InterfaceTest, FingersWorkAtOnceAndOnlyAWholePressClicks) {
    OpenCanvas(R"(
    Left: {RectTransform: {anchor: Left}, Image: {}, PointerLog: {}}
    Right: {RectTransform: {anchor: Right}, Image: {}, PointerLog: {}}
)");
    // Pointer events must still arrive while game time stands still.
    Time::SetScale(0);
    InputFeed::FingerDown(0, {50, 360});
    InputFeed::FingerDown(1, {1230, 360});
    Frames(1);
    InputFeed::FingerTo(0, {640, 360});
    Frames(1);
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    Frames(2);
    // Finger 0 slides off before it lifts, so its object gets the up but no click.
    EXPECT_EQ(Heard("Left"), "enter down exit up ");
    EXPECT_EQ(Heard("Right"), "enter down up click exit ");

    InputFeed::FingerDown(0, {50, 360});
    Frames(1);
    // Losing focus ends the held press like a finger that slid away, with exit and up but no
    // click.
    Game().SetFocus(false);
    Frames(2);
    EXPECT_EQ(Heard("Left"), "enter down exit up ");
}

TEST_F(InterfaceTest, APressThatNothingTakesReachesTheColliderUnderIt) {
    OpenCanvas("\n    Cover: {RectTransform: {}, Image: {}}\n", R"(
Eye: {Camera: {}}
Block: {position: [0, 0, 5], BoxCollider: {}, PointerLog: {}}
)");
    Tap(Vec2{640, 360});
    EXPECT_EQ(Heard("Block"), "");

    Named("Cover").SetActive(false);
    Tap("Block");
    EXPECT_EQ(Heard("Block"), "pressed ");
    // A collider that can hear a press counts as a tap point too, once no element covers it.
    EXPECT_EQ(Inspect::TapPoints().size(), 1u);
}

TEST_F(InterfaceTest, ButtonsTogglesAndSlidersFollowTheMouse) {
    OpenCanvas(R"(
    Button: {base: ui/button, Button: {onClick: Object@Lamp.SetActive true}}
    Lamp: {active: false}
    Tabs:
      RectTransform: {anchor: TopEdge}
      Stack: {direction: Row}
      ToggleGroup: {}
      children:
        One: {base: ui/tab, Toggle: {group: Tabs, isOn: true}}
        Two: {base: ui/tab, Toggle: {group: Tabs}}
    Slider: {base: ui/slider, RectTransform: {anchor: BottomLeft, size: [436, 60]}, Slider: {maxValue: 10, step: 1}}
)");
    Named<Button>("Button").interactable = false;
    Tap("Button");
    EXPECT_FALSE(Named("Lamp").Active());
    Named<Button>("Button").interactable = true;
    Tap("Button");
    EXPECT_TRUE(Named("Lamp").Active());

    Tap("Two");
    Tap("Two");
    // The second tap must not switch the tab off, since the group keeps one toggle on.
    EXPECT_TRUE(Named<Toggle>("Two").IsOn());
    EXPECT_FALSE(Named<Toggle>("One").IsOn());
    EXPECT_FALSE(Named<Toggle>("One").mark->Active());

    Slider& slider = Named<Slider>("Slider");
    std::vector<float> reported;
    slider.onValueChanged.Listen(&slider, [&](float value) { reported.push_back(value); });
    // The track is 436 - 2 * 18 = 400 wide, so 125 along it is 3.125, stepped to 3. The drag then
    // runs far past the end, where the value stops at 10 and is reported just once.
    Drag(Vec2{18 + 125, 30}, {3600, 300});
    EXPECT_THAT(reported, ElementsAre(3, 10));
    slider.SetValue(2.5f);
    // A value set from code is not rounded to the step: 2.5 of 10 fills 100 of the 400.
    EXPECT_TRUE(LiesAt("Fill", {18, 22, 100, 16}));
    slider.SetValue(std::nanf(""));
    EXPECT_TRUE(LiesAt("Fill", {18, 22, 0, 16}));
}

TEST_F(InterfaceTest, AListScrollsByItsRowsWithoutClickingThem) {
    OpenCanvas(R"(
    List:
      base: ui/scroll-list
      children:
        View/Content/First: {RectTransform: {size: 400}, Image: {}, PointerLog: {}}
        View/Content/Last: {base: ui/label, Text: {text: The end}}
)");
    EXPECT_THAT(Inspect::VisibleLabels(), IsEmpty());

    Drag(Vec2{640, 300}, {0, 400});
    EXPECT_EQ(Heard("First"), "enter down exit up ");
    // The content is 462 high and 304 of it shows, so the offset stops at 158 although the drag
    // covers 400. First hears no click because the list takes over the press.
    EXPECT_FLOAT_EQ(Named<ScrollList>("View").Offset(), 400 + 6 + 40 + 16 - 304);
    EXPECT_THAT(Inspect::VisibleLabels(), ElementsAre("The end"));

    InputFeed::MouseTo({640, 360});
    InputFeed::Wheel(5);
    Frames(2);
    EXPECT_EQ(Named<ScrollList>("View").Offset(), 0);
}

TEST_F(InterfaceTest, InspectionFindsOnlyWhatAPlayerCould) {
    OpenCanvas(R"(
    Button: {base: ui/button, children: {Label: {Text: {text: Go}}}}
    Faded: {CanvasGroup: {alpha: 0}, Text: {text: Faded}}
    Outside: {RectTransform: {at: [2000, 0]}, Text: {text: Outside}}
    Cover: {active: false, Image: {}}
)");
    EXPECT_THAT(Inspect::VisibleLabels(), ElementsAre("Go"));
    // A label without a handler is still tappable where the press would reach its button.
    EXPECT_EQ(Inspect::TapPoint(Named("Label")), Inspect::ScreenPoint(Named("Label")));
    EXPECT_THAT(Inspect::TapPoints(), ElementsAre(Vec2(640, 360)));

    Named("Cover").SetActive(true);
    // Cover comes later among the children, so it lies on top and blocks the button although it
    // handles nothing itself.
    EXPECT_FALSE(Inspect::TapPoint(Named("Button")));
    EXPECT_THAT(Inspect::TapPoints(), IsEmpty());
}

TEST_F(InterfaceTest, FramesKeepTheirBordersAndFillsCutThePicture) {
    OpenCanvas(R"(
    Frame: {RectTransform: {anchor: BottomLeft, size: [300, 200]}, Image: {sprite: ui/panel}}
    Half: {RectTransform: {anchor: BottomLeft, size: [200, 70]}, Image: {sprite: icons/cube, keepAspect: true, fillAmount: 0.5}}
)");
    const Overlay overlay = Overlay::Paint();
    ASSERT_EQ(overlay.Quads().size(), 10u);
    // The frame paints nine quads, 0 to 8, and the fifth is its centre, inset by a border of 20.
    // Corners run from bottom left counterclockwise.
    EXPECT_THAT(overlay.Quads()[4].corners, ElementsAre(Vec2(20, 20), Vec2(280, 20), Vec2(280, 180), Vec2(20, 180)));
    // The square picture fits 70 by 70 in the middle, from 65 to 135, and half of it ends at 100.
    // The texture is cut at 0.5 as well, so the picture is not squeezed.
    EXPECT_THAT(overlay.Quads()[9].corners, ElementsAre(Vec2(65, 0), Vec2(100, 0), Vec2(100, 70), Vec2(65, 70)));
    EXPECT_EQ(overlay.Quads()[9].uvs[2], Vec2(0.5f, 1));
}

TEST_F(InterfaceTest, ImmediateControlsTakeClicksWithoutAWindow) {
    options.touch = true;
    OpenCanvas("\n    Behind: {Image: {}, PointerLog: {}}\n", "Probe: {GuiProbe: {}}");
    const std::vector<std::string> tabs{"One", "Two"};
    int tab = 0;
    Vec2 scroll{0, 0};
    std::vector<int> clicked;
    // Immediate controls take their state as an argument and return the new one, so the selected
    // tab and the scroll position live in the test's locals between frames.
    Named<GuiProbe>("Probe").draw = [&] {
        tab = Gui::Toolbar({0, 0, 200, 20}, tab, tabs);
        scroll = Gui::ScrollView({0, 100, 200, 100}, scroll, {180, 500}, [&] {
            for (int row = 0; row < 10; ++row) {
                if (Gui::Button({0, row * 50.f, 180, 50}, "Row " + std::to_string(row))) clicked.push_back(row);
            }
        });
    };
    Frames(1);

    Tap(Vec2{150, 710});
    EXPECT_EQ(tab, 1);
    Drag(Vec2{90, 720 - 190}, {0, 80});
    EXPECT_NEAR(scroll.y, 80, 10) << "the first few pixels are not yet a drag";
    // This is 40 below the view's top; with about 80 scrolled away it meets content at 120, inside
    // row 2, which spans 100 to 150. The tolerance of 10 above does not change the row.
    Tap(Vec2{90, 720 - 140});
    EXPECT_THAT(clicked, ElementsAre(2));
    EXPECT_EQ(Heard("Behind"), "");
    EXPECT_THAT(Inspect::VisibleLabels(), AllOf(Contains("Row 3"), Not(Contains("Row 0"))));

    Tap(Vec2{90, 720 - 230});
    EXPECT_THAT(clicked, ElementsAre(2)) << "a row below the view is clipped";
}

TEST_F(InterfaceTest, ImmediateDrawingTurnsTintsAndSortsByDepth) {
    OpenObjects("Probe: {GuiProbe: {}}");
    Named<GuiProbe>("Probe").draw = [] {
        Gui::Box({0, 0, 10, 10}, "");
        Gui::Scope scope;
        scope.SetDepth(2);
        scope.SetTint(kRed);
        scope.Rotate(90, {100, 100});
        Gui::Box({110, 90, 20, 20}, "");
    };
    Frames(1);

    const Overlay overlay = Overlay::Paint();
    ASSERT_EQ(overlay.Quads().size(), 2u);
    // The greater depth is painted first, so the box drawn second comes out as quad 0.
    const Overlay::Quad& turned = overlay.Quads()[0];
    EXPECT_EQ(turned.color.g, 0);
    // The box centre (120, 100) lies 20 right of the pivot; a quarter turn clockwise puts it 20
    // below, at (100, 120).
    EXPECT_LT(Distance((turned.corners[0] + turned.corners[2]) / 2.f, Vec2(100, 720 - 120)), 0.01f);
}

TEST_F(InterfaceTest, ALabelTooLongToShrinkFurtherEndsInsideItsBox) {
    std::string story;
    while (story.size() < 16 << 10) story += "The quarry gang dug in again; bring a bigger gun. ";
    const struct {
        std::string text;
        // A long text of many words, one endless word that may wrap, and the same word held to one
        // line each overflow in a different way.
        bool wrap;
    } labels[] = {{story, true}, {std::string(300, 'W'), true}, {std::string(300, 'W'), false}};
    for (const auto& [text, wrap] : labels) {
        OpenCanvas(fmt::format("\n    Label: {{RectTransform: {{size: [400, 120]}}, Text: {{text: \"{}\", wrap: {}}}}}",
                               text, wrap));
        const Rect box = Named<RectTransform>("Label").Place().OnScreen();
        const Overlay overlay = Overlay::Paint();
        // Keeps the loop below from passing merely because nothing was painted.
        EXPECT_GT(overlay.Quads().size(), 10u);
        for (const Overlay::Quad& quad : overlay.Quads()) {
            for (Vec2 corner : quad.corners) {
                ASSERT_TRUE(corner.x > box.x - 1 && corner.x < box.x + box.width + 1 && corner.y > box.y - 1 &&
                            corner.y < box.y + box.height + 1)
                    << text.substr(0, 20) << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

TEST(TextLayoutTest, WrapsBetweenWordsAndAligns) {
    const Lettering plain{.fontSize = 20, .align = TextAlign::TopLeft, .shrink = false};
    const TextLayout wrapped("aaaa bbbb\n\nc", plain, {60, 200});
    ASSERT_EQ(wrapped.letters.size(), 9u);
    // Blanks and line breaks yield no letters, so index 4 is the first b, one line of 25 down. The
    // empty line still takes its height, which puts c three lines down.
    EXPECT_EQ(wrapped.letters[4].pen, wrapped.letters[0].pen - Vec2(0, 25));
    EXPECT_EQ(wrapped.letters[8].pen, wrapped.letters[0].pen - Vec2(0, 75));

    const TextLayout right("a", {.fontSize = 20, .align = TextAlign::BottomRight}, {200, 200});
    EXPECT_NEAR(right.letters[0].pen.x, 189, 3);
    EXPECT_NEAR(right.letters[0].pen.y, 3, 3);

    EXPECT_GT(TextLayout("unbreakable", plain, {0, 0}).height, 200) << "a letter to a line, and no endless loop";
}

TEST(TextLayoutTest, ShrinksRatherThanCuttingAWord) {
    const TextLayout layout("Congratulations", {.fontSize = 40}, {120, 100});
    EXPECT_LT(layout.fontSize, 20);
    // Equal pen heights show that the word stayed on one line.
    EXPECT_EQ(layout.letters.back().pen.y, layout.letters.front().pen.y);
    EXPECT_LT(layout.letters.back().pen.x, 120);
}

TEST(TextLayoutTest, OnlyWhatCannotShrinkFurtherEndsInAnEllipsis) {
    const int ellipsis = Font::Get(true).GlyphOf(U'…');
    // Glyph 0 stands for a character the font lacks, which would make the comparisons below
    // meaningless.
    ASSERT_NE(ellipsis, 0);
    EXPECT_EQ(TextLayout(std::string(300, 'W'), {.wrap = false}, {400, 60}).letters.back().glyph, ellipsis);
    const TextLayout fits("Two lines of it\nfit", {}, {400, 120});
    EXPECT_EQ(fits.letters.size(), 15u);
    EXPECT_NE(fits.letters.back().glyph, ellipsis);
    EXPECT_EQ(TextLayout(std::string(300, 'W'), {.shrink = false}, {400, 60}).letters.size(), 300u)
        << "a label that does not shrink may run on, as its designer chose";
}

TEST(TextLayoutTest, ReadsUtf8AndSurvivesBrokenSequences) {
    const auto glyphs = [](const char* text) {
        std::vector<int> found;
        for (const auto& letter : TextLayout(text, {}, {1000, 100}).letters) found.push_back(letter.glyph);
        return found;
    };
    EXPECT_THAT(glyphs("é€Ж"), AllOf(testing::SizeIs(3), Not(Contains(0)), Not(Contains(glyphs("?")[0]))));
    // A stray continuation byte, a sequence cut short and an invalid byte each become one question
    // mark, and the letter after a broken sequence survives. x and y also end the hex escapes,
    // which a letter from a to f would extend.
    EXPECT_EQ(glyphs("\x80x\xe2\x82y\xff"), glyphs("?x?y?"));
}

}  // namespace
}  // namespace quarry

/*
 * Loads pictures, meshes and materials from short YAML texts, or draws small scenes off screen,
 * and compares pixels, bounds and counts with values worked out by hand. ArtTest reads the art and
 * turns load errors into text; DrawingTest adds a fixed camera, so that a place in the world maps
 * to a known pixel. A drawing test stages its objects, captures a frame, and often changes the
 * running scene and captures again. The sampled pixels depend on the screen size, the field of
 * view and the slab template together.
 */
#include <filesystem>
#include <tuple>

#include "engine/content/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Overlay.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Painter.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::HasSubstr;

// Compares red, green and blue only, so transparency has to be checked separately. The limit of
// 0.03 lets a single channel be off by about 7 steps of 255.
MATCHER_P(Shows, color, "") {
    const Color seen = ToColor(arg);
    *result_listener << "is " << seen.r << " " << seen.g << " " << seen.b;
    return Distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

/// Red and green above, blue and clear below.
constexpr std::string_view kQuarters = R"(
palette: {r: "#ff0000", g: "#00ff00", b: "#0000ff"}
rows: |
  rg
  b.
)";

// Writes the quarters picture as a content file before each test body, so that the YAML in the
// tests can name it.
class ArtTest : public SceneTest {
protected:
    ArtTest() { WriteContent("pictures/quarters.yaml", kQuarters); }

    template <class T>
    AssetPtr<T> Read(std::string_view yaml) {
        Game();
        return Assets::Load<T>(Node::Parse(yaml, "art.yaml"));
    }

    // Gives the message of a failed load. Only a ContentError is caught; another exception fails
    // the test. A load that succeeds gives "no error", which matches none of the expected
    // fragments.
    template <class T>
    std::string ErrorOf(std::string_view yaml) {
        try {
            Read<T>(yaml);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(ArtTest, APictureCountsFromTheBottomLeftRepeatsAndCanBeRecolouredAndMirrored) {
    // Row 0 is the last line of the text, and mirroring doubles the width to 4. The upper row "rg"
    // becomes "rggr", so x = 2 is green. Pixel(-1, 3) wraps to x = 3, y = 1, an r that the new
    // palette turns white.
    const auto picture = Read<Picture>("{base: quarters, palette: {r: white}, mirror: true}");
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_THAT(picture->Pixel(0, 0), Shows(kBlue));
    EXPECT_EQ(picture->Pixel(1, 0).a, 0);
    EXPECT_THAT(picture->Pixel(2, 1), Shows(kGreen));
    EXPECT_THAT(picture->Pixel(-1, 3), Shows(kWhite));
}

TEST_F(ArtTest, MistakesAreNamed) {
    EXPECT_THAT(ErrorOf<Picture>("rows: \"..\\n...\""), HasSubstr("art.yaml:1: row 2 is 3 pixels wide"));
    EXPECT_THAT(ErrorOf<Picture>("rows: x"), HasSubstr("'x' is not in the picture's palette"));
    EXPECT_THAT(ErrorOf<Mesh>("boxes: [[0, 0, 0, 1, 1]]"), HasSubstr("a box is"));
    EXPECT_THAT(ErrorOf<Mesh>("boxes: [[0, 0, 0, 1, 1, 1, {frnt: quarters}]]"), HasSubstr("frnt"));
    EXPECT_THAT(ErrorOf<Material>("colour: white"), HasSubstr("colour"));
    EXPECT_THROW(Mesh().SetTriangles({0, 1, 2}), std::out_of_range);
}

TEST_F(ArtTest, BoxesFaceOutwardsAndMirror) {
    // The unit scales centre and size alike: the box sits at (2, 0.5, 0) and measures 1 by 1 by 3,
    // so x runs from 1.5 to 2.5, and from -2.5 to -1.5 in the mirror image.
    const auto mesh = Read<Mesh>("{unit: 0.5, boxes: [[4, 1, 0, 2, 2, 6, white, {mirror: true}]]}");
    EXPECT_THAT(mesh->LocalBounds().min, Near({-2.5f, 0, -1.5f}));
    EXPECT_THAT(mesh->LocalBounds().max, Near({2.5f, 1, 1.5f}));
    ASSERT_EQ(mesh->Vertices().size(), 48u);
    for (std::size_t i = 0; i < 48; ++i) {
        const Vec3 vertex = mesh->Vertices()[i];
        // The sign of x picks the centre of the box that the vertex belongs to; a normal pointing
        // away from that centre gives a positive product.
        EXPECT_GT(Dot(mesh->Normals()[i], vertex - Vec3(2 * Sign(vertex.x), 0.5f, 0)), 0);
    }
}

TEST_F(ArtTest, AnExtrudedPictureHasOnlyItsOuterFaces) {
    const auto even = Read<Mesh>("{extrude: quarters}");
    // Three solid pixels have 18 faces. Red touches green and blue, and each contact hides 2
    // faces, which leaves 14 quads of 6 indices.
    EXPECT_EQ(even->Triangles().size(), (3 * 6 - 4) * 6u);

    // Red is now deeper than its neighbours, so their faces against it stay hidden, but its own
    // larger faces must remain: 16 quads. The turn lays the depth of 3 along x, from -1.5 to 1.5,
    // and the picture's width along z, from 0 to 2.
    const auto gun = Read<Mesh>("{extrude: quarters, depths: {'#ff0000': 3}, pivot: [0, 0], turn: [0, -90, 0]}");
    EXPECT_EQ(gun->Triangles().size(), (3 * 6 - 2) * 6u);
    EXPECT_THAT(gun->LocalBounds().min, Near({-1.5f, 0, 0}));
    EXPECT_THAT(gun->LocalBounds().max, Near({1.5f, 2, 2}));
}

TEST_F(ArtTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    WriteContent("materials/shared.yaml", "_Tint: '#ff0000'");
    OpenObjects("[{name: A, MeshRenderer: {material: shared}}, {name: B, MeshRenderer: {material: shared}}]");
    Renderer& a = Named<MeshRenderer>("A");
    const AssetPtr<Material> shared = a.SharedMaterial();

    // The first call makes the copy and later calls return it; a new copy each time would lose the
    // blue.
    a.OwnMaterial()->color = kBlue;
    EXPECT_EQ(a.OwnMaterial()->color, kBlue);
    EXPECT_EQ(a.OwnMaterial()->GetColor("_Tint"), kRed);
    EXPECT_EQ(Named<MeshRenderer>("B").MaterialColor(), kWhite);

    a.SetSharedMaterial(shared);
    EXPECT_NE(a.OwnMaterial(), shared);
}

TEST_F(ArtTest, APaintedFiguresMaterialHasASwatchOfItsColours) {
    OpenObjects(R"(
- name: Figure
  SkinnedMeshRenderer: {}
  children:
    Body: {MeshFilter: {mesh: {grain: 0, boxes: [[0, 0, 0, 3, 3, 3, "#ff0000"], [0, 2, 0, 1, 1, 1, "#0000ff"]]}}}
)");
    // The shares follow the surface areas: the cube of side 3 has 54 and the cube of side 1 has 6,
    // so red fills 54 / 60 = 0.9 of the swatch.
    const auto pixels = Named<SkinnedMeshRenderer>("Figure").OwnMaterial()->picture->Pixels();
    const auto share = [&](Color color) { return std::ranges::count(pixels, ToColor32(color)) * 1.f / pixels.size(); };
    EXPECT_NEAR(share(kRed), 0.9f, 0.03f);
    EXPECT_NEAR(share(kBlue), 0.1f, 0.03f);
}

TEST_F(ArtTest, ACameraConvertsBetweenTheWorldAndItsPartOfTheScreen) {
    options.screenSize = {400, 100};
    OpenObjects(R"(
- {name: Behind, Camera: {depth: -1}}
- {tag: MainCamera, position: [1, 0, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90, viewport: [0.5, 0, 0.5, 1]}}
)");
    Camera& camera = *Camera::Main();
    const Vec3 point{11, 5, -10};
    // The camera looks along x, so the point lies 10 ahead, 10 to the right and 5 up. At that
    // distance the 200 by 100 pixel viewport shows 20 units to each side and 10 up and down, which
    // puts the point at 0.75 both ways: x = 200 + 150, y = 75.
    EXPECT_THAT(camera.WorldToScreenPoint(point), Near({350, 75, 10}));
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), Near(point));
        const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), Near(point));
    }
}

TEST_F(ArtTest, ACameraCanKeepItsWidthOnNarrowScreens) {
    options.screenSize = {400, 100};
    OpenObjects("[{name: Eye, Camera: {fieldOfView: 90, viewport: [0.5, 0, 0.5, 1]}}]");  // 2 wide to 1 high
    Camera& camera = *Camera::Main();
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.orthographicSize = 10;
        // At distance 10 a 90 degree view is as high as an orthographic size of 10, so both
        // projections share this table. The viewport is 2 to 1, wider than 0 or 1.5, which change
        // nothing; 4 keeps a width of 10 * 4 = 40, and the height grows to 40 / 2 = 20.
        for (auto [narrowest, width, height] : {std::tuple(0.f, 20.f, 10.f), {1.5f, 20.f, 10.f}, {4.f, 40.f, 20.f}}) {
            camera.narrowestAspect = narrowest;
            EXPECT_FLOAT_EQ(camera.HalfExtent(10).x, width) << narrowest;
            EXPECT_FLOAT_EQ(camera.HalfExtent(10).y, height) << narrowest;
        }
        EXPECT_THAT(camera.WorldToViewportPoint({40, 20, 10}), Near({1, 1, 10}));
    }
}

/// A black camera at the origin looks along z, and sees 10 units to every side at a distance of 10.
class DrawingTest : public ArtTest {
protected:
    // Gives 5 pixels to a unit at distance 10, where the slab spans -5 to 5 and so covers pixels
    // 25 to 75 both ways.
    DrawingTest() {
        options.screenSize = {100, 100};
        WriteContent("templates/slab.yaml", R"(
position: [0, 0, 10]
scale: [10, 10, 0.01]
MeshFilter: {mesh: cube}
MeshRenderer: {material: {unlit: true}}
)");
    }

    void Stage(std::string objects) { OpenObjects("- {name: Camera, Camera: {fieldOfView: 90}}\n" + objects); }
    Color32 At(int x, int y) { return offscreen.Capture().Pixel(x, y); }

    void ExpectQuarters(Color bottomRight) {
        const Picture frame = offscreen.Capture();
        EXPECT_THAT(frame.Pixel(40, 60), Shows(kRed));
        EXPECT_THAT(frame.Pixel(60, 60), Shows(kGreen));
        EXPECT_THAT(frame.Pixel(40, 40), Shows(kBlue));
        EXPECT_THAT(frame.Pixel(60, 40), Shows(bottomRight));
    }

    Offscreen offscreen;
};

TEST_F(DrawingTest, PicturesAreUprightOnEverySideOfABoxAndOnSprites) {
    Stage(R"(
- {base: slab, name: Box, position: [0, 0, 15], scale: 10, MeshRenderer: {material: {picture: quarters}}}
- {name: Sprite, active: false, position: [0, 0, 10], SpriteRenderer: {sprite: quarters, pixelsPerUnit: 0.2}}
)");
    // The box's near face lies at 15 - 5 = 10 after each quarter turn, and the sprite is 2 / 0.2 =
    // 10 units wide, so both cover the same pixels.
    for (float yaw : {0, 90, 180, 270}) {
        Named("Box").transform().SetAngles({0, yaw, 0});
        ExpectQuarters(kBlack);
    }
    Named("Box").SetActive(false);
    Named("Sprite").SetActive(true);
    ExpectQuarters(kBlack);
}

TEST_F(DrawingTest, ATriangleIsSeenOnlyFromTheSideThatItFacesEvenWhenMirrored) {
    Stage("- {base: slab, name: Shape, scale: 1}");
    const auto mesh = Named<MeshFilter>("Shape").mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 8, 0}, {8, 0, 0}});
    mesh->SetColors(std::vector(3, ToColor32(kGreen)));
    // Seen from the camera, 0, 1, 2 runs clockwise and shows, while this order is hidden. Pixel
    // (60, 60) is the point (2, 2), inside the triangle.
    mesh->SetTriangles({0, 2, 1});
    EXPECT_THAT(At(60, 60), Shows(kBlack));

    mesh->SetTriangles({0, 1, 2});
    EXPECT_THAT(At(60, 60), Shows(kGreen));
    EXPECT_THAT(At(40, 60), Shows(kBlack));

    Named("Shape").transform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At(40, 60), Shows(kGreen));
}

TEST_F(DrawingTest, ALaterCameraDrawsItsOwnLayersOverNearerThings) {
    Stage(R"(
- {name: Over, Camera: {depth: 1, clear: Depth, cullingMask: [8], fieldOfView: 90}}
- {base: slab, position: [0, 0, 5], MeshRenderer: {material: {color: "#ff0000"}}}
- {base: slab, layer: 8, MeshRenderer: {material: {color: "#00ff00"}}}
)");
    // The red slab is nearer and fills the frame. Green still wins because the second camera
    // clears only the depth before it draws layer 8; with a depth of -1 it draws first and is
    // covered.
    EXPECT_THAT(At(50, 50), Shows(kGreen));
    EXPECT_THAT(At(10, 50), Shows(kRed));
    Named<Camera>("Over").depth = -1;
    EXPECT_THAT(At(50, 50), Shows(kRed));
}

TEST_F(DrawingTest, TransparentThingsBlendFromTheFarthestAndHideBehindSolidOnes) {
    Stage(R"(
- {base: slab, position: [0, 0, 8], MeshRenderer: {material: {color: [1, 0, 0, 0.5], blend: Transparent}}}
- {base: slab, position: [0, 0, 7], MeshRenderer: {material: {color: [0, 1, 0, 0.25], blend: Additive}}}
- {base: slab, position: [0, 0, 9], MeshRenderer: {material: {color: [0, 0, 1, 0.5]}}}
- {base: slab, position: [0, 0, 11], MeshRenderer: {material: {blend: Transparent}}}
- {base: slab, MeshRenderer: {material: {color: black}}}
)");
    // Worked from the back over black: blue at half gives (0, 0, 0.5), red at half turns that into
    // (0.5, 0, 0.25), and the additive green adds 0.25. The blue slab blends although it names no
    // blend mode, and the black slab hides the white one behind it.
    EXPECT_THAT(At(50, 50), Shows(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, TilesKeepTheirSizeAndTheRimIsOneRowDeep) {
    Stage(R"(
- base: slab
  MeshRenderer: {material: {tiling: 0.25, picture: quarters, rim: {palette: {w: white}, rows: w}}}
)");
    const Picture frame = offscreen.Capture();
    EXPECT_THAT(frame.Pixel(30, 60), Shows(kWhite));
    // One tile is 1 / 0.25 = 4 units or 20 pixels wide whatever the slab's scale, so red returns
    // every 20 pixels with green between. The rim covers height 60 but has ended by 50.
    for (int x : {30, 50, 70}) EXPECT_THAT(frame.Pixel(x, 50), Shows(kRed));
    EXPECT_THAT(frame.Pixel(40, 50), Shows(kGreen));
    EXPECT_THAT(frame.Pixel(30, 40), Shows(kBlue));
}

TEST_F(DrawingTest, AFarOffPictureIsTheMeanOfItsPixels) {
    WriteContent("pictures/checks.yaml", "palette: {w: white, k: black}\nrows: |\n  wk\n  kw\n");
    Stage("- {base: slab, MeshRenderer: {material: {tiling: 40, picture: checks}}}");
    // With 40 tiles but only 5 pixels to a unit, one screen pixel spans 8 tiles, so a single
    // sample would show black or white.
    EXPECT_THAT(At(50, 50), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, StaticThingsShareADrawCallYetFollowEveryChange) {
    Stage(R"(
- {base: slab, name: Wall, static: true}
- {base: slab, static: true, position: [0, 0, 12], MeshRenderer: {material: {color: "#0000ff"}}}
- {base: slab, static: true, position: [0, 0, -50]}
)");
    const DrawStats stats = offscreen.Draw();
    // Two cubes of 12 triangles share the call despite their different colours; the third slab is
    // behind the camera and is not counted.
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 24);

    Renderer& wall = Named<MeshRenderer>("Wall");
    wall.SetMaterialColor(kRed);
    EXPECT_THAT(At(50, 50), Shows(kRed));
    wall.SetEnabled(false);
    EXPECT_THAT(At(50, 50), Shows(kBlue));
    wall.SetEnabled(true);
    EXPECT_THAT(At(50, 50), Shows(kRed));
    wall.transform().SetPosition({7, 0, 10});
    EXPECT_THAT(At(50, 50), Shows(kBlue));
}

TEST_F(DrawingTest, AFigureTintsItsLimbsButNotWhatHasARendererOfItsOwn) {
    Stage(R"(
- name: Figure
  SkinnedMeshRenderer: {material: {unlit: true}}
  children:
    Arm:
      position: [-5, 0, 10]
      scale: 3
      MeshFilter: {mesh: cube}
      children: {Gun: {base: slab, position: [3, 0, 0], scale: 1}}
)");
    Named<SkinnedMeshRenderer>("Figure").OwnMaterial()->color = kRed;
    EXPECT_THAT(At(25, 50), Shows(kRed));
    // The arm's scale applies to the gun's offset, so the gun sits at x = -5 + 3 * 3 = 4 and
    // covers this pixel in its own white.
    EXPECT_THAT(At(70, 50), Shows(kWhite));
    Named("Arm").SetActive(false);
    EXPECT_THAT(At(25, 50), Shows(kBlack));
}

TEST_F(DrawingTest, AmbientLightSunLampsAndFogEachShow) {
    Stage(R"(
- {base: slab, MeshRenderer: {material: {unlit: false}}}
- {name: Air, Environment: {ambientLight: [0, 0, 0.5], fog: false, fogColor: white, fogDensity: 0.2}}
- {name: Sun, Light: {kind: Sun, color: "#ff0000"}}
- {position: [3, 0, 9], Light: {color: "#00ff00", range: 3}}
)");
    // Pixel 35 is the point x = -3, 6 units from the lamp and beyond its range of 3, so no green
    // arrives. Pixel 65 is x = 3, one unit from the lamp.
    EXPECT_THAT(At(35, 50), Shows(Color{0.4f, 0, 0.47f}));
    EXPECT_GT(At(65, 50).g, 60);
    Named("Sun").transform().SetAngles({0, 180, 0});
    EXPECT_EQ(At(35, 50).r, 0);
    Environment::Current()->fog = true;
    EXPECT_THAT(At(35, 50), Shows(kWhite));
}

TEST_F(DrawingTest, TheSkyLiesBehindEverythingAndFollowsItsDomesOffset) {
    Stage(R"(
- {base: slab, position: [0, 400, 0], scale: 50}
- Environment: {skyDome: {picture: quarters}, cloudCover: 0, sunColor: clear, fog: false}
)");
    // From here the slab reaches only about 3 pixels to each side of the centre, so pixel 60 shows
    // the sky.
    Named("Camera").transform().SetAngles({-90, 0, 0});
    EXPECT_THAT(At(50, 50), Shows(kWhite));
    EXPECT_THAT(At(60, 50), Shows(kRed));
    Environment::Current()->skyDome->pictureOffset.x = 0.5f;
    EXPECT_THAT(At(60, 50), Shows(kGreen));
}

TEST_F(DrawingTest, TheOverlayIsPaintedInOrderClippedAndOnlyForFramesThatAreDrawn) {
    static constexpr Rect kScreen{0, 0, 100, 100};
    Stage("- {base: slab}");
    const auto picture = Assets::Load<Picture>("quarters");
    int painted = 0;
    // Added first but painted last, because painters run by rising number. In the other order the
    // darkening would also dim the picture.
    Overlay::AddPainter(1, [&](Overlay& overlay) {
        Painter(overlay, {.clip = {30, 30, 40, 40}}).Quad(kScreen, kWhite, picture);
        ++painted;
    });
    Overlay::AddPainter(
        0, [](Overlay& overlay) { Painter(overlay, {.clip = kScreen}).Quad(kScreen, kBlack.WithAlpha(0.5f)); });
    Frames(3);
    EXPECT_EQ(painted, 0);

    ExpectQuarters({0.5f, 0.5f, 0.5f});
    EXPECT_THAT(At(10, 90), Shows(kBlack));
    picture->SetPixel(1, 0, ToColor32(kRed));
    ExpectQuarters(kRed);
}

TEST_F(DrawingTest, TextStandsUpright) {
    options.screenSize = {1280, 720};
    Stage("- {Canvas: {}, children: {Letter: {Text: {text: L, fontSize: 200, color: white}}}}");
    const Picture frame = offscreen.Capture();
    Bounds ink;
    for (int y = 0; y < frame.Height(); y += 4) {
        for (int x = 0; x < frame.Width(); x += 4) {
            if (frame.Pixel(x, y).r > 128) ink.Include(Vec3(x, y, 0));
        }
    }
    ASSERT_GT(ink.Size().y, 80);
    const auto inside = [&](float x, float y) { return frame.Pixel(RoundToInt(x), RoundToInt(y)); };
    // An L has ink in every corner but the upper right, so a flip either way breaks one of these
    // checks.
    EXPECT_THAT(inside(ink.min.x + 6, ink.max.y - 6), Shows(kWhite));
    EXPECT_THAT(inside(ink.max.x - 6, ink.min.y + 6), Shows(kWhite));
    EXPECT_THAT(inside(ink.max.x - 6, ink.max.y - 6), Shows(kBlack));
}

TEST_F(DrawingTest, DrawingChangesNothingInTheGame) {
    const auto lastFrame = [&](bool drawEveryFrame) {
        Quit();
        Open("Showroom");
        for (int frame = 0; frame < 20; ++frame) {
            Frames(1);
            if (drawEveryFrame) offscreen.Draw();
        }
        const Picture last = offscreen.Capture();
        return std::vector(last.Pixels().begin(), last.Pixels().end());
    };
    // Both runs end with the same capture, so they differ only in the 20 earlier drawings, and one
    // changed pixel is enough to fail.
    EXPECT_TRUE(lastFrame(true) == lastFrame(false));
}

TEST_F(DrawingTest, EveryBlockLoadsAndAFrameCanBeSaved) {
    Open("BlockGallery");
    Game().Resize({320, 180});
    const Picture frame = offscreen.Capture();
    EXPECT_GT(frame.Pixel(160, 5).g, frame.Pixel(160, 5).b) << "grass";
    EXPECT_GT(frame.Pixel(160, 175).b, frame.Pixel(160, 175).r) << "sky";

    const TemporaryFolder folder;
    SavePng(frame, folder.Path() + "/frame.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() + "/frame.png"), 1000u);
    EXPECT_THROW(SavePng(frame, folder.Path() + "/missing/frame.png"), std::runtime_error);
}

}  // namespace
}  // namespace quarry

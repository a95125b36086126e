/*
 * Draws a frame of the run: each camera in turn, then the overlay on top. For a camera, the
 * renderers submit entries to a list, which is split into still ones, drawn from meshes that the
 * scenery keeps, and the rest, which are culled, sorted and batched anew. Solid things are drawn
 * first, then the sky behind them, and blended batches last, since they mix with what is already
 * there. The steps share OpenGL state such as the scissor box, the depth test and face culling, so
 * their order matters.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Gpu.h"
#include "engine/render/device/Scenery.h"
#include "engine/render/device/Sky.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/Time.h"

namespace quarry {
namespace {

using Entry = DrawList::Entry;

/// A part of the framebuffer.
struct Area {
    // In pixels of the framebuffer, which may differ from the run's screen pixels.
    int x, y, width, height;
};

DrawList Collect(const Camera& camera) {
    DrawList list(camera.Eye());
    for (const Renderer* renderer : RunningComponents<Renderer>()) {
        if (camera.cullingMask.Has(renderer->object().Layer())) renderer->Submit(list);
    }
    return list;
}

/// Culls the entries and merges them from the farthest to the nearest, as blending needs.
Batcher Merge(std::span<const Entry* const> entries, const View& view) {
    std::vector<std::pair<float, const Entry*>> seen;
    for (const Entry* entry : entries) {
        const Bounds bounds = entry->toWorld.Around(entry->mesh->LocalBounds());
        // This measures from the world's origin and not from the eye, which is enough, since only
        // the order of the distances counts.
        const float distance = Dot(entry->sortPoint.value_or(bounds.Center()), view.ahead.gradient);
        // A distance that is not a number would break the ordering that the sort depends on.
        if (std::isfinite(distance) && view.MaySee(bounds)) seen.emplace_back(distance, entry);
    }
    // Equal distances are settled by the entries' addresses, so the outcome is not left to a sort
    // that is not stable.
    std::ranges::sort(seen, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    Batcher batcher(Time::Now());
    for (const auto& [distance, entry] : seen) batcher.Add(*entry);
    return batcher;
}

/// Ordering by the far end puts a wide floor behind the walls that stand on it, where most of it is never shaded.
float FarEnd(const Bounds& bounds, Vec3 eye) {
    // Half the diagonal reaches at least as far as any corner. A floor of 30 by 40 whose centre is
    // 5 away gives 30, a wall of 6 by 8 at 10 gives 15, so the wall is drawn first.
    return Distance(bounds.Center(), eye) + Length(bounds.Size()) / 2;
}

// `glClear` keeps to the scissor box, so this fills only the area last set by `Confine` or `Clip`.
void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class RenderDevice::Passes {
public:
    DrawStats Draw(Vec2 size) {
        size_ = size;
        glFrontFace(GL_CW);
        // Equal depths have to pass, because the sky is drawn at exactly 1, the value the depth
        // buffer is cleared to.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_SCISSOR_TEST);
        Confine(WholeScreen());
        // Cameras may leave parts of the screen uncovered, and those stay black.
        ClearTo(kBlack);

        glEnable(GL_DEPTH_TEST);
        for (const Handle<Camera>& camera : Camera::All()) DrawCamera(*camera);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        DrawOverlay();

        glDisable(GL_SCISSOR_TEST);
        scenery_.EndFrame();
        return gpu_.EndFrame();
    }

private:
    static Rect WholeScreen() { return {0, 0, Application::ScreenSize().x, Application::ScreenSize().y}; }

    Area AreaOf(Rect onScreen) const {
        // With a screen of 800 by 600 and a framebuffer of 400 by 300, a screen x of 100 becomes
        // 50.
        const Vec2 scale = size_ / Application::ScreenSize();
        const Vec2 low = onScreen.Min() * scale, high = onScreen.Max() * scale;
        const auto pixel = [](float at) { return Clamp(RoundToInt(at), -32768, 32767); };
        const int x = pixel(low.x), y = pixel(low.y);
        // Sizes come from the rounded edges, so areas that share an edge meet without a gap: 10.4
        // to 20.6 gives x 10 and width 11, and its neighbour starts at 21. OpenGL refuses negative
        // sizes, so a reversed rectangle becomes an empty one.
        return {x, y, std::max(pixel(high.x) - x, 0), std::max(pixel(high.y) - y, 0)};
    }

    void Clip(Rect onScreen) const {
        const Area area = AreaOf(onScreen);
        glScissor(area.x, area.y, area.width, area.height);
    }

    void Confine(Rect onScreen) const {
        const Area area = AreaOf(onScreen);
        glViewport(area.x, area.y, area.width, area.height);
        Clip(onScreen);
    }

    void DrawCamera(const Camera& camera) {
        const Handle<Environment> sky = camera.clear == Camera::Clear::Sky ? Environment::Current() : nullptr;
        Confine(camera.PixelRect());
        // `glClear` leaves the depth buffer alone while its mask is off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // A camera set to show the sky falls back to its background colour when there is no
        // environment. With a sky there is no need to clear, as it is drawn later wherever nothing
        // solid is.
        if (!sky && camera.clear != Camera::Clear::Depth) ClearTo(camera.backgroundColor);

        // `kept` and `passing` point into this list, so it must stay unchanged until the last
        // batch is drawn.
        const DrawList list = Collect(camera);
        std::vector<const Entry*> kept, passing;
        for (const Entry& entry : list.Entries()) {
            if (!entry.mesh || entry.mesh->LocalBounds().Empty()) continue;
            (entry.still && CanBeKept(entry) ? kept : passing).push_back(&entry);
        }

        const View view = View::Of(camera);
        const Lighting lighting = Lighting::Gather(list.Eye().origin);
        const Batcher batches = Merge(passing, view);
        glEnable(GL_CULL_FACE);
        for (const Batch& batch : batches.Opaque()) gpu_.Draw(batch, view, &lighting);
        DrawScenery(kept, list.Eye().origin, view, lighting);
        if (sky) DrawSky(*sky, camera, lighting.towardsSun);
        for (const Batch& batch : batches.Blended()) gpu_.Draw(batch, view, &lighting);
    }

    // Takes the entries before any culling, so that what the scenery makes of them does not depend
    // on what this view can see. Its meshes are then culled whole.
    void DrawScenery(std::span<const Entry* const> entries, Vec3 eye, const View& view, const Lighting& lighting) {
        std::vector<const GpuMesh*> meshes = scenery_.MeshesOf(entries);
        std::erase_if(meshes, [&](const GpuMesh* mesh) { return !view.MaySee(mesh->bounds()); });
        std::ranges::stable_sort(meshes, {}, [&](const GpuMesh* mesh) { return FarEnd(mesh->bounds(), eye); });
        for (const GpuMesh* mesh : meshes) gpu_.Draw(*mesh, view, &lighting);
    }

    /// At the greatest depth and after all that is solid, so that only the pixels that show it are shaded.
    void DrawSky(const Environment& environment, const Camera& camera, Vec3 towardsSun) {
        Affine eye = camera.Eye();
        // With the eye at the origin, moving the camera does not bring it closer to any part of
        // the sky. `BuildSky` still gets the real position.
        const Vec3 position = std::exchange(eye.origin, kZero);
        // Parallel rays would show a single point of the sky all over, so an orthographic camera
        // gets a perspective here too, with a spread of (1, 0.5) at an aspect of 2.
        const Vec2 spread = camera.orthographic ? Vec2(camera.Aspect(), 1) / 2.f : camera.HalfExtent(1);
        const View view = View::Perspective(eye, spread, 1, kSkyReach);

        glDepthRangef(1, 1);
        glDisable(GL_CULL_FACE);
        for (const Batch& batch : BuildSky(environment, towardsSun, position, Time::Now())) gpu_.Draw(batch, view);
        glEnable(GL_CULL_FACE);
        glDepthRangef(0, 1);
    }

    void DrawOverlay() {
        const Rect screen = WholeScreen();
        // One unit is one screen pixel, with (0, 0) at the bottom left, so the quads' corners can
        // be used as they are.
        const View view = View::Orthographic({.origin = Vec3(screen.Center(), 0)}, screen.Size() / 2.f, -1, 1);
        Confine(screen);

        const Overlay overlay = Overlay::Paint();
        for (auto quad = overlay.Quads().begin(), end = overlay.Quads().end(); quad != end;) {
            const Overlay::Quad& first = *quad;
            Batch batch{{first.picture.get(), Blend::Transparent, false}};
            // Only neighbours in the list share a batch, since joining quads across others would
            // change which lies on top. Pictures A, A, B, A with equal clips make three batches.
            for (; quad != end && quad->picture == first.picture && quad->clip == first.clip; ++quad) {
                if (quad->color.a > 0) batch.AddPolygon(Corners(*quad));
            }
            Clip(first.clip.value_or(screen));
            gpu_.Draw(batch, view);
        }
    }

    static std::array<Vertex, 4> Corners(const Overlay::Quad& quad) {
        std::array<Vertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = {Vec3(quad.corners[i], 0), quad.uvs[i], Premultiplied(quad.color)};
        }
        return corners;
    }

    Gpu gpu_;
    Scenery scenery_;
    // The framebuffer's size, set first in `Draw` because `AreaOf` scales by it.
    Vec2 size_;
};

RenderDevice::RenderDevice() : passes_(std::make_unique<Passes>()) {}

// Defined here, where `Passes` is complete, as the `unique_ptr` needs in order to delete it.
RenderDevice::~RenderDevice() = default;

DrawStats RenderDevice::Draw(int width, int height) {
    return passes_->Draw(Vec2(width, height));
}

}  // namespace quarry

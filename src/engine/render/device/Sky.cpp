/*
 * Builds the sky afresh on each call, as two batches of coloured polygons around an eye at the
 * origin. The first is the dome, the second holds the sun and then the clouds. Neither writes
 * depth, so drawing order alone puts clouds over the sun and both over the dome.
 */
#include "engine/render/device/Sky.h"

#include "engine/render/Environment.h"
#include "engine/render/Picture.h"

namespace quarry {
namespace {

constexpr float kDomeRadius = 100;
constexpr int kDomeSegments = 12;

constexpr float kCloudHeight = 120;
constexpr float kCloudCell = 26;
/// In cells, from overhead to where the clouds have faded away.
constexpr int kCloudReach = 28;
/// Units a second.
constexpr float kWind = 1.5f;

constexpr std::array<Vec2, 4> kSquare{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};

/// The colours straight up and at the horizon.
std::pair<Color, Color> Gradient(const Environment& environment) {
    const Material* dome = environment.skyDome.get();
    if (!dome || !dome->picture) return {environment.skyColor, environment.horizonColor};

    // The offset picks a column as a fraction of the width. The small addition absorbs rounding:
    // 2.9999 still gives column 3. Row 0 holds the horizon and row -1 the zenith.
    const int column = FloorToInt(dome->pictureOffset.x * dome->picture->Width() + 1e-3f);
    return {ToColor(dome->picture->Pixel(column, -1)), ToColor(dome->picture->Pixel(column, 0))};
}

Batch Dome(const Environment& environment) {
    struct Ring {
        float elevation;
        Color color;
    };
    const auto [zenith, horizon] = Gradient(environment);
    // With fog on, the dome has the fog's colour from straight down to one degree above the
    // horizon, and blends into the horizon's colour by nine degrees.
    const Color haze = environment.fog ? environment.fogColor : horizon;
    const std::array<Ring, 6> rings{
        {{-90, haze}, {1, haze}, {9, horizon}, {28, Lerp(horizon, zenith, 0.62f)}, {55, zenith}, {90, zenith}}};

    const auto vertex = [](const Ring& ring, int segment) {
        // Segment 12 wraps round to 0, so the last polygon ends on exactly the points where the
        // first began.
        const Vec3 direction = Euler(-ring.elevation, segment % kDomeSegments * 360.f / kDomeSegments, 0) * kForward;
        return Vertex{direction * kDomeRadius, {}, ToColor32(ring.color.WithAlpha(1))};
    };
    Batch dome{{.depthWrite = false}};
    // Six rings make five bands. At the poles a ring shrinks to a point, so the polygons there are
    // triangles in effect.
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const Ring &low = rings[i - 1], &high = rings[i];
        for (int j = 0; j < kDomeSegments; ++j) {
            dome.AddPolygon(std::array{vertex(low, j), vertex(high, j), vertex(high, j + 1), vertex(low, j + 1)});
        }
    }
    return dome;
}

void AddSun(Batch& batch, Color color, Vec3 towardsSun) {
    const Quat facing = LookRotation(towardsSun);
    // From the widest and faintest square to the narrowest at full strength, so that the disc lies
    // on top of its glow. Half widths are for a distance of 1: 0.065 is about 3.7 degrees.
    for (const auto& [halfWidth, alpha] : {std::pair(0.12f, 0.15f), {0.09f, 0.3f}, {0.065f, 1.f}}) {
        std::array<Vertex, 4> square;
        for (std::size_t i = 0; i < square.size(); ++i) {
            square[i].position = facing * Vec3(kSquare[i] * halfWidth, 1) * kDomeRadius;
            square[i].color = Premultiplied(color.WithAlpha(color.a * alpha));
        }
        batch.AddPolygon(square);
    }
}

void AddClouds(Batch& batch, const Environment& environment, Vec2 overhead) {
    // The noise seldom strays far from its middle.
    const float threshold = Lerp(0.72f, 0.25f, environment.cloudCover);
    // The grid moves with the eye in whole cells, while the noise is sampled at the cell's own
    // place, so a cloud stays the same as the grid shifts.
    const int middleX = FloorToInt(overhead.x / kCloudCell), middleZ = FloorToInt(overhead.y / kCloudCell);
    for (int z = -kCloudReach; z <= kCloudReach; ++z) {
        for (int x = -kCloudReach; x <= kCloudReach; ++x) {
            const Vec2 cell = Vec2(x, z) + Vec2(middleX, middleZ) + 0.5f;
            if (x * x + z * z > kCloudReach * kCloudReach || Noise(cell.x * 0.31f, cell.y * 0.37f) < threshold)
                continue;

            std::array<Vertex, 4> square;
            for (std::size_t i = 0; i < square.size(); ++i) {
                const Vec2 at = (cell + kSquare[i] / 2.f) * kCloudCell - overhead;
                // Runs backwards: 1 at 9.33 cells from overhead, 0 at 27. Working it out for each
                // corner makes the fade smooth across a cloud.
                const float fade = InverseLerp(kCloudReach - 1, kCloudReach / 3.f, Length(at) / kCloudCell);
                square[i].position = {at.x, kCloudHeight, at.y};
                square[i].color = Premultiplied(environment.cloudColor.WithAlpha(environment.cloudColor.a * fade));
            }
            batch.AddPolygon(square);
        }
    }
}

}  // namespace

std::vector<Batch> BuildSky(const Environment& environment, Vec3 towardsSun, Vec3 eye, float time) {
    Batch weather{{.blend = Blend::Transparent, .depthWrite = false}};
    if (environment.sunColor.a > 0) AddSun(weather, environment.sunColor, towardsSun);
    // Moving the point overhead towards +x makes the clouds drift towards -x: 90 units, or about
    // 3.5 cells, in a minute.
    if (environment.cloudCover > 0) AddClouds(weather, environment, {eye.x + kWind * time, eye.z});
    return {Dome(environment), std::move(weather)};
}

}  // namespace quarry

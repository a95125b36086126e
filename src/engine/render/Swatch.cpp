/*
 * Lists all triangles with a running sum of their areas, then fills each pixel from a triangle
 * drawn at random by area. The random stream has a fixed seed, so the same meshes give the same
 * picture.
 */
#include "engine/render/Swatch.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace quarry {
namespace {

/// The size of a figure's skin.
constexpr int kWidth = 64, kHeight = 32;

struct Patch {
    /// Its own area and that of all patches before it.
    float areaSoFar;
    Color color;
    const Picture* paint;
};

}  // namespace

AssetPtr<Picture> MakeSwatch(std::span<const Mesh* const> meshes) {
    std::vector<Patch> patches;
    float area = 0;
    for (const Mesh* mesh : meshes) {
        const std::vector<Vec3>& vertices = mesh->Vertices();
        const bool colored = mesh->Colors().size() == vertices.size();
        for (const Mesh::SubMesh& subMesh : mesh->SubMeshes()) {
            if (!subMesh.paint) return nullptr;
            for (std::size_t i = 0; i < subMesh.triangles.size(); i += 3) {
                const int p = subMesh.triangles[i], q = subMesh.triangles[i + 1], r = subMesh.triangles[i + 2];
                // The cross product is twice the triangle's area, which does not matter as only
                // the proportions count.
                area += Length(Cross(vertices[q] - vertices[p], vertices[r] - vertices[p]));
                patches.push_back({area, colored ? ToColor(mesh->Colors()[p]) : kWhite, subMesh.paint.get()});
            }
        }
    }
    if (patches.empty()) return nullptr;

    RandomStream random(1);
    std::vector<Color32> pixels(kWidth * kHeight);
    for (Color32& pixel : pixels) {
        // With sums of 2 and 6, a draw of 1.5 finds the first patch and one of 3 the second, which
        // is picked twice as often. The last patch is left out of the search, so a draw past all
        // earlier sums ends on it.
        const Patch& patch =
            *std::ranges::lower_bound(patches.begin(), patches.end() - 1, random.Real(0, area), {}, &Patch::areaSoFar);
        const int x = random.Int(0, patch.paint->Width()), y = random.Int(0, patch.paint->Height());
        const Color32 paint = patch.paint->Pixel(x, y);
        // Where the paint is clear, the patch's own colour shows.
        pixel = ToColor32((paint.a > 0 ? patch.color * ToColor(paint) : patch.color).WithAlpha(1));
    }
    return std::make_shared<Picture>(kWidth, kHeight, std::move(pixels));
}

}  // namespace quarry

/*
 * Turns a content node into voxel grids. The palette and parts are read once into a `Sculptor`,
 * which then draws lists of shapes into a grid. `Load` draws the common shapes, mirrors the
 * result, and starts each frame from a copy of it with that frame's own shapes on top. Shapes are
 * drawn in the order they are listed, so a later one overwrites or carves an earlier one. A
 * mistake in the content goes to `Fail` on the node that holds it.
 */
#include "voxel/VoxelModel.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/content/Optional.h"
#include "engine/math/Random.h"

namespace Kubrix {
namespace {

constexpr Voxel kEmpty{.Value = Voxel::kDefaultValue};
/// No coordinate of a model is anywhere near it, and sums of a few cannot overflow.
constexpr int kFarthest = 4096;

/// One entry of the palette.
struct Paint {
    /// With none it carves. Of several, each patch of `grain` voxels across takes one.
    std::vector<Color32> colors;
    std::uint8_t value = Voxel::kDefaultValue;
    int grain = 1;

    static Paint FromNode(const Node& node) {
        if (!node.IsMap()) return {{ToColor32(node.AsColor())}};

        node.AllowOnly({"color", "value", "grain"});
        Paint paint{.value = static_cast<std::uint8_t>(RealOr(node["value"], Voxel::kDefaultValue, 0, 255)),
                    .grain = static_cast<int>(RealOr(node["grain"], 1, 1, kFarthest))};
        for (const Node& color : OneOrMany(node.Require("color"))) paint.colors.push_back(ToColor32(color.AsColor()));
        return paint;
    }

    Voxel At(KubrixPoint p) const {
        if (colors.empty()) return kEmpty;
        const KubrixPoint patch = p / KubrixPoint{grain, grain, grain};
        // The seed packs the patch as digits in base `kFarthest`, so the color depends on the
        // position alone and voxels of one patch agree. With a grain of 2, x of 4 and 5 both fall
        // in patch 2.
        RandomStream speckle((std::uint64_t(patch.X) * kFarthest + patch.Y) * kFarthest + patch.Z);
        return {VoxelState::Active, value, speckle.Pick(colors)};
    }
};

/// Whether a shape holds a point of its box, which runs from -1 to 1 on each axis.
using Outline = bool (*)(Vec3);

const std::map<std::string, Outline> kOutlines = {
    {"box", [](Vec3) { return true; }},
    {"ball", [](Vec3 p) { return Length(p) <= 1; }},
    {"drum", [](Vec3 p) { return Length(Flat(p)) <= 1; }},
    {"cone", [](Vec3 p) { return Length(Flat(p)) <= (1 - p.y) / 2; }},
    {"crag",
     [](Vec3 p) {
         // An upside-down cone with ragged sides: the radius grows from 0 at the bottom to 1 at
         // the top, where the noise term vanishes. Halfway up, noise of 0.2 gives 0.5 * 1.5 =
         // 0.75.
         return Length(Flat(p)) <= (1 + p.y) / 2 * (1 - (1 - p.y) * (Noise(3 * p.x + 9, 3 * p.z + 9) - 0.7f));
     }},
};

int ReadCoordinate(const Node& node) {
    if (node.Int() < -kFarthest || node.Int() > kFarthest) node.Fail("that lies far outside any model");
    return node.Int();
}

// Takes the first three numbers and ignores the rest, so the caller must have checked that there
// are three.
KubrixPoint ReadPoint(std::span<const Node> numbers) {
    return {ReadCoordinate(numbers[0]), ReadCoordinate(numbers[1]), ReadCoordinate(numbers[2])};
}

/// Draws a model's lists of shapes into a grid.
class Sculptor {
public:
    explicit Sculptor(const Node& model) : parts_(model["parts"]) {
        for (const auto& [key, paint] : model["palette"].Entries()) palette_[key.Text()] = Paint::FromNode(paint);
        // Set last, so that "." carves whatever the palette says of it.
        palette_["."] = {};
    }

    void Draw(VoxelGrid& grid, const Node& shapes) const {
        for (const Node& shape : shapes.Items()) {
            // Four words are a part's name and its shift; a shape has eight, and layers are a map.
            const bool isPart = shape.IsList() && shape.Items().size() == 4;
            isPart ? DrawPart(grid, shape.Items()) : DrawShape(grid, shape, {});
        }
    }

private:
    void DrawPart(VoxelGrid& grid, std::span<const Node> words) const {
        const Node& part = parts_[words[0].Text()];
        if (!part) words[0].Fail(fmt::format("the model has no part \"{}\"", words[0].Text()));
        for (const Node& shape : part.Items()) DrawShape(grid, shape, ReadPoint(words.subspan(1)));
    }

    void DrawShape(VoxelGrid& grid, const Node& shape, KubrixPoint shift) const {
        if (shape.IsMap()) return DrawLayers(grid, shape, shift);

        const std::span<const Node> words = shape.Items();
        const auto outline = words.size() == 8 ? kOutlines.find(words[0].Text()) : kOutlines.end();
        if (outline == kOutlines.end()) shape.Fail("a shape is box, ball, drum, cone or crag, two corners and a paint");

        const auto [first, last] = KubrixBox(ReadPoint(words.subspan(1)) + shift, ReadPoint(words.subspan(4)) + shift);
        // Both corners belong to the shape, hence the extra voxel. Corners at 0 and 4 give a
        // middle of 2 and a half of 2.5, so the end voxels lie at -0.8 and 0.8. It also keeps a
        // box one voxel thick from dividing by zero.
        const Vec3 middle = (first + last).ToVector3() / 2.f, half = (last - first + kOneVoxel).ToVector3() / 2.f;
        const Paint& paint = PaintNamed(words[7].Text(), words[7]);
        // Only the loop is clipped to the grid; a shape that hangs over the edge is cut off, not
        // squeezed.
        ForEachPoint(Max(first, {}), Min(last, grid.Size() - kOneVoxel), [&](KubrixPoint p) {
            if (outline->second((p.ToVector3() - middle) / half)) grid[p] = paint.At(p);
        });
    }

    /// Each word of a line is a row of one layer; the layers stand side by side, front first.
    void DrawLayers(VoxelGrid& grid, const Node& shape, KubrixPoint shift) const {
        shape.AllowOnly({"layers", "at", "cell"});
        const KubrixPoint at = shift + PointOr(shape["at"], {}), cell = PointOr(shape["cell"], kOneVoxel);
        const std::vector<std::string> lines = Split(Trim(shape.Require("layers").Text()), '\n');
        for (int y = 0; y < std::ssize(lines); ++y) {
            std::istringstream rows(lines[lines.size() - 1 - y]);
            int z = 0;
            for (std::string row; rows >> row; ++z) {
                for (int x = 0; x < std::ssize(row); ++x) {
                    // A dot leaves what is there, unlike the paint ".", which carves. Names here
                    // are single characters.
                    if (row[x] != '.') Fill(grid, at + KubrixPoint{x, y, z} * cell, cell, PaintNamed({row[x]}, shape));
                }
            }
        }
    }

    static void Fill(VoxelGrid& grid, KubrixPoint first, KubrixPoint size, const Paint& paint) {
        ForEachPoint(Max(first, {}), Min(first + size, grid.Size()) - kOneVoxel,
                     [&](KubrixPoint p) { grid[p] = paint.At(p); });
    }

    static KubrixPoint PointOr(const Node& node, KubrixPoint ifAbsent) {
        if (!node) return ifAbsent;
        if (node.Items().size() != 3) node.Fail("expected [x, y, z]");
        return ReadPoint(node.Items());
    }

    const Paint& PaintNamed(const std::string& name, const Node& user) const {
        const auto paint = palette_.find(name);
        if (paint == palette_.end()) user.Fail(fmt::format("\"{}\" is not in the model's palette", name));
        return paint->second;
    }

    Node parts_;
    std::map<std::string, Paint> palette_;
};

VoxelGrid EmptyGrid(const Node& size) {
    try {
        return VoxelGrid(KubrixPoint::FromNode(size), kEmpty);
    } catch (const std::length_error& problem) {
        size.Fail(problem.what());
    }
}

/// Copies the lower half of an axis onto the upper one.
void Mirror(VoxelGrid& grid, const Node& axisName) {
    // `find` alone would accept "xy" and an empty name, hence the test of the length.
    const std::size_t axis = std::string_view("xyz").find(axisName.Text());
    if (axisName.Text().size() != 1 || axis == std::string_view::npos) axisName.Fail("a model mirrors x, y or z");

    ForEachPoint(grid.Size(), [&](KubrixPoint p) {
        KubrixPoint twin = p;
        twin[axis] = grid.Size()[axis] - 1 - p[axis];
        // Only the upper half is written and only the lower half read, so the order of the points
        // does not matter. In a size of 5, 4 copies 0, 3 copies 1, and 2 is its own twin.
        if (twin[axis] < p[axis]) grid[p] = grid[twin];
    });
}

}  // namespace

void VoxelModel::Load(const Node& node) {
    node.AllowOnly({"size", "palette", "parts", "shapes", "mirror", "frames"});
    const Sculptor sculptor(node);
    VoxelGrid common = EmptyGrid(node.Require("size"));
    sculptor.Draw(common, node["shapes"]);
    // Mirrored before the frames are drawn, so a frame's own shapes stay one-sided.
    if (node["mirror"]) Mirror(common, node["mirror"]);

    for (const Node& shapes : node["frames"].Items()) sculptor.Draw(frames.emplace_back(common), shapes);
    if (frames.empty()) frames.push_back(std::move(common));
}

}  // namespace Kubrix

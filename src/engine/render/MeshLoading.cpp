/*
 * Turns the node of a model into a mesh, from listed boxes, from a picture given depth, or from
 * both together. The loader checks the keys and hands the node to a reader, which passes faces to
 * a single builder and builds once all of them are in. Lengths are scaled by the model's unit on
 * the way, while the model's own turn comes last and applies to everything. Names of colours and
 * pictures are looked up in the model's own tables first.
 */
#include "engine/content/Node.h"
#include "engine/content/Optional.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Picture.h"

namespace quarry {
namespace {

constexpr int kGrainSize = 16;

/// Faint specks, so that plain colours sit well among the textured blocks.
const AssetPtr<Picture>& Grain() {
    // Made once and shared, so that plain boxes of equal material land in one group of the
    // builder, which compares pictures.
    static const AssetPtr<Picture> grain = [] {
        RandomStream random(1);
        std::vector<Color32> pixels(kGrainSize * kGrainSize);
        // Alpha is set after the scaling, so that a speck is darker but still opaque.
        for (Color32& pixel : pixels) pixel = ToColor32((kWhite * (1 - 0.035f * random.Int(0, 3))).WithAlpha(1));
        return std::make_shared<Picture>(kGrainSize, kGrainSize, std::move(pixels));
    }();
    return grain;
}

// One shared white pixel, for faces that show their colour without specks.
const AssetPtr<Picture>& Blank() {
    static const auto blank = std::make_shared<Picture>(1, 1, ToColor32(kWhite));
    return blank;
}

Vec3 TurnOf(const Node& node) {
    return node["turn"] ? node["turn"].AsVec3() : kZero;
}

/// A picture given depth: each run of one colour in a row is one box.
struct Extrusion {
    // Held by reference, so the picture must outlive the extrusion.
    const Picture& picture;
    float unit;
    /// These three are in pixels.
    Vec2 pivot;
    float usualDepth;
    std::vector<std::pair<Color32, float>> depths;

    void AddTo(MeshBuilder& builder) const {
        for (int y = 0; y < picture.Height(); ++y) {
            // Each run starts where the last one ended: a row of colours A, A, B gives the runs 0
            // to 2 and 2 to 3.
            for (int from = 0, to = 0; from < picture.Width(); from = to) {
                while (to < picture.Width() && picture.Pixel(to, y) == picture.Pixel(from, y)) ++to;
                AddRun(builder, from, to, y);
            }
        }
    }

    void AddRun(MeshBuilder& builder, int from, int to, int y) const {
        const float depth = DepthAt(from, y);
        if (depth <= 0) return;

        // The middle of a pixel lies at a half: a run from 2 to 5 in row 0 has its centre at (3.5,
        // 0.5) before the pivot is taken off.
        const Vec3 center(Vec2((from + to) / 2.f, y + 0.5f) - pivot, 0);
        const MeshBuilder::Box box{center * unit, Vec3(to - from, 1, depth) * unit};
        for (const BoxFace& face : kBoxFaces) {
            // The two faces along z are kept in any case. A side is kept if some pixel next to it
            // is shallower: where depths 3 and 1 meet, only the deeper run has a face, and where
            // depths are equal, neither has. Neighbours inside the run have its own depth and so
            // never expose it.
            bool exposed = face.normal.z != 0;
            for (int x = from; x < to; ++x) exposed |= DepthAt(x + int(face.normal.x), y + int(face.normal.y)) < depth;
            if (exposed) builder.AddFace(box, face, {ToColor(picture.Pixel(from, y)), Blank()});
        }
    }

    float DepthAt(int x, int y) const {
        // `Pixel` repeats the picture beyond its edges, so this read needs no check first. The
        // depth does need one, or a run at the edge could lose its side to pixels from the
        // opposite edge.
        const Color32 pixel = picture.Pixel(x, y);
        if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height() || pixel.a == 0) return 0;
        const auto own = std::ranges::find(depths, pixel, &std::pair<Color32, float>::first);
        return own == depths.end() ? usualDepth : own->second;
    }
};

// Reads one model into one mesh. It refers to the model's node, which must outlive it.
class ModelReader {
public:
    explicit ModelReader(const Node& model)
        : model_(model), unit_(RealOr(model["unit"], 1)), grain_(RealOr(model["grain"], kGrainSize)) {}

    void Read(Mesh& mesh) {
        for (const Node& box : model_["boxes"].Items()) ReadBox(box);
        // The pointer from `PictureOf` lasts until the end of this statement, and so keeps the
        // picture alive while `AddTo` reads it.
        if (model_["extrude"]) ExtrusionOf(*PictureOf(model_["extrude"])).AddTo(builder_);
        builder_.Build(mesh, Euler(TurnOf(model_)));
    }

private:
    /// What `name` stands for in one of the model's own tables, or else itself.
    const Node& Lookup(std::string_view table, const Node& name) const {
        // A value that is no scalar skips the table, and a name the table lacks is handed back to
        // be read as it stands.
        const Node& own = name.IsScalar() ? model_[table][name.Text()] : name;
        return own ? own : name;
    }
    Color ColorOf(const Node& name) const { return Lookup("palette", name).AsColor(); }
    AssetPtr<Picture> PictureOf(const Node& name) const { return Assets::Load<Picture>(Lookup("pictures", name)); }

    void ReadBox(const Node& node) {
        const std::vector<Node>& items = node.Items();
        const Node options = !items.empty() && items.back().IsMap() ? items.back() : Node::Map({});
        // Closing options are not counted: six numbers and a map make 6, a box without a colour,
        // and a colour before the map makes 7.
        const std::size_t count = items.size() - (!items.empty() && items.back().IsMap());
        if (count != 6 && count != 7) node.Fail("a box is [x, y, z, width, height, depth, colour, {options}]");
        options.AllowOnly(
            {"picture", "front", "back", "left", "right", "top", "bottom", "tiling", "material", "turn", "mirror"});

        const auto vector = [&](int at) { return Vec3(items[at].Real(), items[at + 1].Real(), items[at + 2].Real()); };
        const Vec3 center = vector(0) * unit_, size = vector(3) * unit_, turn = TurnOf(options);
        const Node color = count == 7 ? items[6] : Node();
        const bool mirror = FlagOr(options["mirror"], false);
        for (const BoxFace& face : kBoxFaces) {
            const MeshBuilder::Finish finish = FinishOf(face, color, options);
            builder_.AddFace({center, size, Euler(turn)}, face, finish);
            if (!mirror) continue;
            // Mirroring across x flips the centre's x and the turns about y and z, but not the one
            // about x: (10, 20, 30) becomes (10, -20, -30). The finish moves to the face that
            // looks the other way along x, so what was on the left shows on the right.
            const Vec3 flip{-1, 1, 1};
            builder_.AddFace({center * flip, size, Euler(turn * -flip)}, NearestBoxFace(face.normal * flip), finish);
        }
    }

    /// A picture for one face hides the box's colour; a picture for all of them is tinted by it.
    MeshBuilder::Finish FinishOf(const BoxFace& face, const Node& color, const Node& options) const {
        MeshBuilder::Finish finish{.tiling = RealOr(options["tiling"], 0)};
        if (options["material"]) finish.material = options["material"].Int();
        if (options[face.name]) {
            finish.paint = PictureOf(options[face.name]);
            return finish;
        }
        if (color) finish.color = ColorOf(color);
        if (options["picture"]) {
            finish.paint = PictureOf(options["picture"]);
        } else if (color) {
            // The grain counts pixels a unit and the tiling pictures a unit, so a grain of 32
            // gives a tiling of 2. This replaces the `tiling` option, and a grain of 0 gives a
            // plain face.
            finish.paint = grain_ > 0 ? Grain() : Blank();
            finish.tiling = grain_ / kGrainSize;
        }
        return finish;
    }

    Extrusion ExtrusionOf(const Picture& picture) const {
        const Vec2 middle = Vec2(picture.Width(), picture.Height()) / 2.f;
        Extrusion extrusion{picture, unit_, model_["pivot"] ? model_["pivot"].AsVec2() : middle,
                            RealOr(model_["depth"], 1)};
        // Depths are matched to pixels by their exact `Color32`, so a key must come to the same
        // bytes as the pixels it is meant for.
        for (const auto& [color, depth] : model_["depths"].Entries()) {
            extrusion.depths.emplace_back(ToColor32(ColorOf(color)), depth.Real());
        }
        return extrusion;
    }

    const Node& model_;
    const float unit_;
    const float grain_;
    MeshBuilder builder_;
};

}  // namespace

void Mesh::Load(const Node& node) {
    node.AllowOnly({"unit", "palette", "pictures", "grain", "turn", "boxes", "extrude", "depth", "depths", "pivot"});
    if (!node["boxes"] && !node["extrude"]) node.Fail("a model needs `boxes` or a picture to `extrude`");
    ModelReader(node).Read(*this);
}

}  // namespace quarry

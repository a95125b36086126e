// The greedy and the culled mesher. Both find the visible faces in rows of occupancy bits, so that their work
// grows with a chunk's surface rather than with its volume.

#include <bit>

#include "voxel/meshing/BitGrid.h"
#include "voxel/meshing/MeshGenerator.h"

namespace Kubrix::MeshGenerator {
namespace {

/// A direction that faces look in: along axis `d`, with `u` and `v` spanning their plane.
struct Side {
    int d;
    bool backFace;
    int u = (d + 1) % 3;
    int v = (d + 2) % 3;

    constexpr KubrixPoint Normal() const { return KubrixPoint::Along(d, backFace ? -1 : 1); }
    /// A position as (u, v, d), and back again.
    constexpr KubrixPoint ToPlane(KubrixPoint p) const { return {p[u], p[v], p[d]}; }
    constexpr KubrixPoint FromPlane(KubrixPoint p) const { return {p[2 - d], p[(3 - d) % 3], p[(4 - d) % 3]}; }
};

constexpr Side WEST{0, true}, BOTTOM{1, true}, SOUTH{2, true};
constexpr Side EAST{0, false}, TOP{1, false}, NORTH{2, false};

/// The corners of a face, as flags. The top has the smaller v, the left the smaller u.
enum Corners : unsigned { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8 };

/// In the order of a quad's vertices.
constexpr Corners kQuadCorners[4] = {TopLeft, BottomLeft, TopRight, BottomRight};

/// All that decides how a face looks: equal ones may merge.
class VoxelFace {
public:
    /// No face.
    VoxelFace() = default;
    VoxelFace(Color32 color, unsigned shadedCorners)
        : bits_(std::bit_cast<std::uint32_t>(color) | std::uint64_t{kPresent | shadedCorners} << 32) {}

    bool Active() const { return bits_ != 0; }
    Color32 Color() const { return std::bit_cast<Color32>(static_cast<std::uint32_t>(bits_)); }
    unsigned VertShade() const { return bits_ >> 32 & ~kPresent; }
    bool operator==(const VoxelFace&) const = default;

private:
    static constexpr unsigned kPresent = 16;
    std::uint64_t bits_ = 0;
};

template <Side side>
BitGrid::Word VisibleFaces(const Occupancy& solid, KubrixPoint from) {
    return solid.Run(from) & ~solid.Run(from + side.Normal());
}

/// A corner is shaded when any of the three voxels that touch it in the layer in front of the face is active.
template <Side side>
VoxelFace GetVoxelFace(const ChunkVoxels& voxels, KubrixPoint p, const MeshSettings& settings) {
    const Voxel& voxel = voxels[p];
    if (!(settings.selfShadeIntensity > 0)) return {voxel.Color, 0};

    const Voxel* front = &voxel + voxels.Stride(side.Normal());
    const int u = voxels.Stride(KubrixPoint::Along(side.u)), v = voxels.Stride(KubrixPoint::Along(side.v));
    const auto shades = [&](int step, unsigned corners) { return front[step].Active() * corners; };
    return {voxel.Color, shades(-u, TopLeft | BottomLeft) | shades(u, TopRight | BottomRight) |
                             shades(-v, TopLeft | TopRight) | shades(v, BottomLeft | BottomRight) |
                             shades(-u - v, TopLeft) | shades(u - v, TopRight) | shades(v - u, BottomLeft) |
                             shades(u + v, BottomRight)};
}

/// Chooses the diagonal that keeps a lone shaded, or a lone bright, corner inside one triangle.
constexpr bool CutsFromOneToTwo(unsigned shaded) {
    constexpr unsigned kAll = TopLeft | TopRight | BottomLeft | BottomRight;
    return shaded == TopLeft || shaded == BottomRight || shaded == (kAll & ~TopLeft) || shaded == (kAll & ~BottomRight);
}

/// `width` by `height` equal faces, the first of which belongs to the voxel at `origin`.
struct Quad {
    KubrixPoint origin;
    int width, height;
    VoxelFace face;
};

/// Fills a mesh with quads. It writes through plain pointers into room made a batch at a time, since growing the
/// buffers element by element cost more than all the writing; what a batch leaves unused is cut off at the end.
class QuadWriter {
public:
    QuadWriter(MeshBuffers& mesh, const MeshSettings& settings)
        : mesh_(mesh), settings_(settings), overlap_(std::max(settings.overlapAmount, 0.f)) {
        mesh_.Clear();
    }
    ~QuadWriter() { Resize(count_); }
    QuadWriter(const QuadWriter&) = delete;
    QuadWriter& operator=(const QuadWriter&) = delete;

    template <Side side>
    void Add(const Quad& quad) {
        if (count_ == room_) Resize(room_ + kBatch);
        WriteVertices<side>(&mesh_.vertices[4 * count_], quad);
        std::ranges::copy(kUvs, &mesh_.uvs[4 * count_]);
        WriteColors(&mesh_.colors[4 * count_], quad.face);
        WriteIndexes(&mesh_.indexes[6 * count_], 4 * count_, CutsFromOneToTwo(quad.face.VertShade()), side.backFace);
        ++count_;
    }

private:
    /// About 30 kB, so that the room is still in the cache when the quads fill it.
    static constexpr int kBatch = 256;
    static constexpr std::array<Vec2, 4> kUvs{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    void Resize(int quads) {
        mesh_.vertices.resize(4 * quads);
        mesh_.uvs.resize(4 * quads);
        mesh_.colors.resize(4 * quads);
        mesh_.indexes.resize(6 * quads);
        room_ = quads;
    }

    template <Side side>
    void WriteVertices(Vec3* vertices, const Quad& quad) const {
        const KubrixPoint origin = quad.origin + KubrixPoint::Along(side.d, side.backFace ? 0 : 1);
        const Vec3 start = origin.ToVector3() * settings_.voxelSize;
        const float left = start[side.u] - overlap_, top = start[side.v] - overlap_;
        const float right = static_cast<float>(origin[side.u] + quad.width) * settings_.voxelSize + overlap_;
        const float bottom = static_cast<float>(origin[side.v] + quad.height) * settings_.voxelSize + overlap_;
        for (Corners corner : kQuadCorners) {
            Vec3& vertex = *vertices++;
            vertex[side.d] = start[side.d];
            vertex[side.u] = corner & (TopLeft | BottomLeft) ? left : right;
            vertex[side.v] = corner & (TopLeft | TopRight) ? top : bottom;
        }
    }

    void WriteColors(Color32* colors, VoxelFace face) {
        const std::array<Color32, 2> shades{face.Color(), face.VertShade() != 0 ? Darkened(face.Color()) : Color32()};
        for (Corners corner : kQuadCorners) *colors++ = shades[(face.VertShade() & corner) != 0];
    }

    static void WriteIndexes(int* indexes, int firstVertex, bool cutsFromOneToTwo, bool backFace) {
        // By the cut, and then front or back.
        static constexpr int kTriangles[2][2][6] = {{{3, 1, 0, 0, 2, 3}, {3, 2, 0, 0, 1, 3}},
                                                    {{2, 3, 1, 1, 0, 2}, {2, 0, 1, 1, 3, 2}}};
        for (int corner : kTriangles[cutsFromOneToTwo][backFace]) *indexes++ = firstVertex + corner;
    }

    /// Remembers the last colour that it darkened, since faces that follow one another mostly share a colour.
    Color32 Darkened(Color32 color) {
        if (!(color == darkenedFrom_)) {
            darkenedFrom_ = color;
            darkened_ = Darken(color, settings_.selfShadeIntensity);
        }
        return darkened_;
    }

    static Color32 Darken(Color32 color, float intensity) {
        const Color plain = ToColor(color);
        return TruncateToColor32((plain * (1 - intensity)).WithAlpha(plain.a));
    }

    MeshBuffers& mesh_;
    const MeshSettings& settings_;
    const float overlap_;
    int count_ = 0, room_ = 0;
    Color32 darkenedFrom_, darkened_ = Darken(darkenedFrom_, settings_.selfShadeIntensity);
};

/// The faces of one plane that no rectangle has taken yet.
class Mask {
public:
    /// A spare column and row stay empty, and so stop every rectangle.
    Mask(int width, int height) : stride_(width + 1), cells_(std::size_t(stride_) * (height + 1)) {}

    VoxelFace& At(KubrixPoint cell) { return cells_[cell.Y * stride_ + cell.X]; }

    /// Removes the longest run of equal faces that starts at `cell`, and as many equal runs above it as there are.
    /// Returns their width and height.
    std::pair<int, int> TakeRectangle(KubrixPoint cell) {
        VoxelFace* row = &At(cell);
        const auto matches = [face = *row](VoxelFace other) { return other == face; };
        int width = 1, height = 0;
        while (matches(row[width])) ++width;
        do {
            std::fill_n(row, width, VoxelFace());
            row += stride_;
            ++height;
        } while (std::all_of(row, row + width, matches));
        return {width, height};
    }

private:
    int stride_;
    std::vector<VoxelFace> cells_;
};

/// The visible faces of one side, turned into (u, v, d) so that they can be read plane by plane.
/// The visible faces of one side, turned into (u, v, d) so that they can be read plane by plane.
template <Side side>
BitGrid FacesByPlane(const Occupancy& solid, KubrixPoint size) {
    BitGrid faces(side.ToPlane(size));
    const auto visible = [&](KubrixPoint from) { return VisibleFaces<side>(solid, from); };
    for (int z = 0; z < size.Z; ++z) {
        ForEachBitInLayer(size, z, visible, [&](KubrixPoint p) { faces.Set(side.ToPlane(p)); });
    }
    return faces;
}

template <Side side>
void MergeFaces(QuadWriter& writer, const ChunkVoxels& voxels, const Occupancy& solid, const MeshSettings& settings) {
    const BitGrid faces = FacesByPlane<side>(solid, voxels.Size());
    const auto facesFrom = [&](KubrixPoint cell) { return faces.Run(cell); };
    const KubrixPoint size = side.ToPlane(voxels.Size());
    Mask mask(size.X, size.Y);
    std::vector<KubrixPoint> cells;
    for (int d = 0; d < size.Z; ++d) {
        cells.clear();
        ForEachBitInLayer(size, d, facesFrom, [&](KubrixPoint cell) { cells.push_back(cell); });
        for (KubrixPoint cell : cells) {
            mask.At(cell) = GetVoxelFace<side>(voxels, side.FromPlane(cell), settings);
        }
        for (KubrixPoint cell : cells) {
            const VoxelFace face = mask.At(cell);
            if (!face.Active()) continue;
            const auto [width, height] = mask.TakeRectangle(cell);
            writer.Add<side>({side.FromPlane(cell), width, height, face});
        }
    }
}

template <Side... sides>
void MeshSideBySide(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    const Occupancy solid(voxels);
    QuadWriter writer(mesh, settings);
    (MergeFaces<sides>(writer, voxels, solid, settings), ...);
}

template <Side side>
void AddFaceIfVisible(QuadWriter& writer, const ChunkVoxels& voxels, KubrixPoint p, const MeshSettings& settings) {
    if (!voxels[p + side.Normal()].Active()) writer.Add<side>({p, 1, 1, GetVoxelFace<side>(voxels, p, settings)});
}

template <Side... sides>
void MeshVoxelByVoxel(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    const Occupancy solid(voxels);
    QuadWriter writer(mesh, settings);
    const auto exposed = [&](KubrixPoint from) { return (VisibleFaces<sides>(solid, from) | ...); };
    const auto addFaces = [&](KubrixPoint p) { (AddFaceIfVisible<sides>(writer, voxels, p, settings), ...); };
    for (int z = 0; z < voxels.Size().Z; ++z) ForEachBitInLayer(voxels.Size(), z, exposed, addFaces);
}

}  // namespace

void GenerateGreedy(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    MeshSideBySide<WEST, BOTTOM, SOUTH, EAST, TOP, NORTH>(mesh, voxels, settings);
}

void GenerateCulled(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    MeshVoxelByVoxel<SOUTH, NORTH, EAST, WEST, TOP, BOTTOM>(mesh, voxels, settings);
}

}  // namespace Kubrix::MeshGenerator

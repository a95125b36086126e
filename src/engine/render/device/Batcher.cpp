/*
 * Turns draw list entries into vertices in world space and sorts them into batches by look. `Add`
 * makes a `Part` of each sub-mesh, which settles its material, tint and blend, and sends it to
 * `AddPlain` or, for a tiled material without paint, to `AddTiled`. Both paths get their batches
 * from `BatchFor`. `CanBeKept` and `Fingerprint` also find materials through `MaterialAt`, so a
 * change there affects them too.
 */
#include "engine/render/device/Batcher.h"

#include <bit>
#include <cstring>

#include "engine/render/BoxFace.h"
#include "engine/render/Mesh.h"

namespace quarry {
namespace {

// A slot past the end takes the last material: slot 3 of a list of two gives the second. An empty
// list or slot gives `plain`, which is static so that the reference stays valid.
const Material& MaterialAt(const DrawList::Entry& entry, int slot) {
    static const Material plain;
    if (entry.materials.empty()) return plain;
    const AssetPtr<Material>& material = entry.materials[Clamp(slot, 0, int(entry.materials.size()) - 1)];
    return material ? *material : plain;
}

// An opaque material must blend as soon as its tint is partly clear, or a fade would not show.
Blend BlendOf(const Material& material, Color tint) {
    return material.blend == Blend::Opaque && tint.a < 1 ? Blend::Transparent : material.blend;
}

/// A convex polygon: a quad, or what a cut leaves of one.
struct Polygon {
    // A convex quad cut by one line leaves at most five corners, so `Add` has room without
    // checking.
    std::array<Vertex, 6> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) { corners[count++] = corner; }
    std::span<const Vertex> Corners() const { return {corners.data(), count}; }

    /// The part above (`side` 1) or below (-1) a height in the picture.
    Polygon Cut(float v, float side) const {
        Polygon part;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float start = (from.uv.y - v) * side, end = (to.uv.y - v) * side;
            if (start > 0) part.Add(from);
            // An edge that crosses the height gets a new corner there. From 0.5 inside to 1
            // outside, `t` is 0.5 / 1.5, a third of the way. The divisor cannot be 0, as just one
            // end is inside.
            if ((start > 0) == (end > 0)) continue;
            const float t = start / (start - end);
            part.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color, from.normal});
        }
        return part;
    }
};

class Hash {
public:
    template <class... Parts>
    void Add(const Parts&... parts) {
        (AddBytes(parts), ...);
    }
    std::uint64_t Value() const { return value_; }

private:
    template <class Part>
    void AddBytes(const Part& part) {
        std::array<std::uint32_t, sizeof part / 4> words;  // NOLINT(bugprone-sizeof-expression): addresses count too
        std::memcpy(words.data(), static_cast<const void*>(&part), sizeof words);
        for (std::uint32_t word : words) value_ = std::rotl((value_ ^ word) * 0x9e3779b97f4a7c15, 29);
    }

    std::uint64_t value_ = 1;
};

}  // namespace

/// One sub-mesh of an entry, with what its material makes of it.
class Batcher::Part {
public:
    // Keeps references into the entry and its mesh, so it must not outlive them. Members are set
    // in the order of their declaration, so `tint` must stay before `blend`, and `normalToWorld_`
    // before `mirrored_`.
    Part(const DrawList::Entry& entry, const Mesh::SubMesh& subMesh, float time)
        : mesh(*entry.mesh),
          triangles(subMesh.triangles),
          material(MaterialAt(entry, subMesh.material)),
          toWorld(entry.toWorld),
          paint(subMesh.paint ? subMesh.paint.get() : entry.picture),
          tint(material.Tint() * entry.tint),
          blend(BlendOf(material, tint)),
          bounds(toWorld.Around(mesh.LocalBounds())),
          normalToWorld_{Cross(toWorld.y, toWorld.z), Cross(toWorld.z, toWorld.x), Cross(toWorld.x, toWorld.y)},
          mirrored_(Dot(normalToWorld_.z, toWorld.z) < 0) {
        const Vec2 flowed = material.flow * time;
        if (!subMesh.paint) uvOffset = material.pictureOffset + Vec2(Repeat(flowed.x, 1), Repeat(flowed.y, 1));
    }

    Vertex VertexAt(int index) const {
        const std::size_t count = mesh.Vertices().size();
        Vertex vertex{toWorld.Point(mesh.Vertices()[index])};
        vertex.uv = mesh.Uvs().size() == count ? mesh.Uvs()[index] + uvOffset : uvOffset;

        const Color color = mesh.Colors().size() == count ? ToColor(mesh.Colors()[index]) * tint : tint;
        // Blended colours are premultiplied because the blend function adds the source unscaled.
        vertex.color = blend == Blend::Opaque ? ToColor32(color.WithAlpha(1)) : Premultiplied(color);

        if (!material.unlit && mesh.Normals().size() == count) vertex.normal = Pack(mesh.Normals()[index]);
        return vertex;
    }

    /// A mirroring pose would turn the faces inside out.
    bool Mirrored() const { return mirrored_; }

    const Mesh& mesh;
    const std::vector<int>& triangles;
    const Material& material;
    const Affine& toWorld;
    /// Shown in place of the material's pictures.
    const Picture* const paint;
    const Color tint;
    const Blend blend;
    const Bounds bounds;
    Vec2 uvOffset;

private:
    std::array<std::int8_t, 4> Pack(Vec3 localNormal) const {
        Vec3 normal = normalToWorld_.Vector(localNormal);
        const float length = Length(normal);
        // Written so that a length that is not a number fails too. The zeros returned also mark
        // the vertex as unlit.
        if (!(length > 0 && length < kInfinity)) return {};
        // A mirroring pose turns the cross products inwards, and the minus turns them back out.
        normal *= (mirrored_ ? -127 : 127) / length;
        return {std::int8_t(normal.x), std::int8_t(normal.y), std::int8_t(normal.z), 127};
    }

    // Cross products of the pose's axes, which keep normals at right angles to their faces under
    // uneven scale. Stretching x by 2 doubles the y and z of a normal but not its x.
    Affine normalToWorld_;
    bool mirrored_;
};

void Batcher::Add(const DrawList::Entry& entry) {
    for (const Mesh::SubMesh& subMesh : entry.mesh->SubMeshes()) {
        const Part part(entry, subMesh, time_);
        if (part.triangles.empty() || part.tint.a <= 0) continue;
        if (part.material.tiling > 0 && !part.paint) {
            AddTiled(part);
        } else {
            AddPlain(part);
        }
    }
}

void Batcher::AddPlain(const Part& part) {
    Batch& batch = BatchFor(part, part.paint ? part.paint : part.material.picture.get());
    // Copies all vertices between the lowest and highest index. If the batch holds 100 and the
    // triangles use 20 to 43, `shift` is 80 and index 20 becomes 100. `Add` has left out empty
    // lists, which have no lowest index.
    const auto [first, last] = std::ranges::minmax(part.triangles);
    const int shift = static_cast<int>(batch.vertices.size()) - first;
    for (int index = first; index <= last; ++index) batch.vertices.push_back(part.VertexAt(index));

    const std::size_t start = batch.indexes.size();
    for (int index : part.triangles) batch.indexes.push_back(index + shift);
    // Reversing the new indexes turns a, b, c into c, b, a and so flips each face.
    if (part.Mirrored()) std::reverse(batch.indexes.begin() + start, batch.indexes.end());
}

void Batcher::AddTiled(const Part& part) {
    for (std::span<const int> rest = part.triangles; !rest.empty();) {
        // Triangles 0 1 2 and 0 2 3 are taken as one quad, whose corners are entries 0, 1, 2 and 5
        // of the six.
        const bool quad = rest.size() >= 6 && rest[3] == rest[0] && rest[4] == rest[2];
        if (quad) {
            AddTiledFace(part, std::array{rest[0], rest[1], rest[2], rest[5]});
        } else {
            AddTiledFace(part, rest.first(3));
        }
        rest = rest.subspan(quad ? 6 : 3);
    }
}

/// The tiles start from the top left of each side of the object, and so travel and turn with it.
void Batcher::AddTiledFace(const Part& part, std::span<const int> indexes) {
    const Material& material = part.material;
    const std::vector<Vec3>& points = part.mesh.Vertices();
    const Vec3 start = points[indexes[0]];
    const BoxFace& face = NearestBoxFace(Cross(points[indexes[1]] - start, points[indexes[2]] - start));

    // Tiles keep their size in the world when the object is stretched: a scale of 4 with a tiling
    // of 0.5 puts 2 on each local unit.
    const Vec3 tiles = Vec3(Length(part.toWorld.x), Length(part.toWorld.y), Length(part.toWorld.z)) * material.tiling;
    const Bounds& local = part.mesh.LocalBounds();
    const Vec3 topLeft = local.Center() + (face.up - face.right) * local.Size() / 2.f;
    Polygon polygon;
    for (int index : indexes) {
        const Vec3 offset = (points[index] - topLeft) * tiles;
        Vertex vertex = part.VertexAt(index);
        vertex.uv = Vec2(Dot(offset, face.right), Dot(offset, face.up)) + part.uvOffset;
        polygon.Add(vertex);
    }
    if (part.Mirrored()) std::reverse(polygon.corners.begin(), polygon.corners.begin() + polygon.count);

    const auto add = [&](const Polygon& piece, const AssetPtr<Picture>& special) {
        // A cut can leave nothing on one side, as on a face less than one tile high.
        if (piece.count < 3) return;
        BatchFor(part, (special ? special : material.picture).get()).AddPolygon(piece.Corners());
    };
    if (face.normal.y != 0) {
        add(polygon, face.normal.y > 0 ? material.top : material.bottom);
    } else if (material.rim) {
        // The v coordinate is `uvOffset.y` at the top and falls downwards, so the rim covers the
        // first tile and the usual picture the rest.
        add(polygon.Cut(part.uvOffset.y - 1, 1), material.rim);
        add(polygon.Cut(part.uvOffset.y - 1, -1), nullptr);
    } else {
        add(polygon, nullptr);
    }
}

Batch& Batcher::BatchFor(const Part& part, const Picture* picture) {
    const bool opaque = part.blend == Blend::Opaque;
    const Look look{picture, part.blend, opaque || part.material.depthWrite};

    // Blended triangles must keep their order, so they can only join the last batch.
    std::vector<Batch>& batches = opaque ? opaque_ : blended_;
    const auto from = opaque || batches.empty() ? batches.begin() : batches.end() - 1;
    const auto found = std::ranges::find(from, batches.end(), look, &Batch::look);
    // The reference holds only until the next call, as adding a batch may move the others.
    Batch& batch = found != batches.end() ? *found : batches.emplace_back(Batch{look});
    batch.bounds.Include(part.bounds);
    return batch;
}

bool CanBeKept(const DrawList::Entry& entry) {
    return std::ranges::all_of(entry.mesh->SubMeshes(), [&](const Mesh::SubMesh& subMesh) {
        const Material& material = MaterialAt(entry, subMesh.material);
        return BlendOf(material, material.Tint() * entry.tint) == Blend::Opaque && material.flow == Vec2(0);
    });
}

// Blend and flow are not hashed, so compare only entries that pass `CanBeKept`.
std::uint64_t Fingerprint(const DrawList::Entry& entry) {
    Hash hash;
    hash.Add(entry.mesh->Revision(), entry.toWorld, entry.tint, entry.picture);
    for (const Mesh::SubMesh& subMesh : entry.mesh->SubMeshes()) {
        const Material& material = MaterialAt(entry, subMesh.material);
        // The bool is widened because `Hash` reads whole words of 4 bytes and would pass over a
        // single byte.
        hash.Add(material.Tint(), material.pictureOffset, material.tiling, int{material.unlit});
        hash.Add(material.picture.get(), material.top.get(), material.bottom.get(), material.rim.get());
    }
    return hash.Value();
}

}  // namespace quarry

/*
 * Keeps vertex attributes, texture coordinates and index lists consistent with each other. Every
 * setter first asks Readable, then checks its input against the data already held, and stores it
 * only if it fits; a refused call logs and leaves the mesh as it was. Vertices therefore come
 * first: normals, tangents, coordinates and triangles are judged by the current vertex count.
 * Because SetTriangles and SetVertices both guard the indices, RecalculateNormals can use them
 * without checks of its own.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {
namespace {
// Empty lists with static lifetime: the getters return references, so an unreadable mesh or a bad
// index needs something lasting to refer to.
const std::vector<Vector3> kNoVectors;
const std::vector<Vector4> kNoVector4s;
const std::vector<int> kNoIndices;

Vector4 Padded(const Vector2& uv) noexcept { return {uv.x, uv.y, 0.0f, 0.0f}; }
Vector4 Padded(const Vector3& uv) noexcept { return {uv.x, uv.y, uv.z, 0.0f}; }
Vector4 Padded(const Vector4& uv) noexcept { return uv; }
}  // namespace

// Only the flag changes; the data stays in memory. No method turns it back on, but assigning
// another mesh over this one replaces the flag too. The vertex count, submesh count and bounds are
// not guarded by it and keep their values.
void Mesh::UploadMeshData(bool markNoLongerReadable) noexcept {
    if (markNoLongerReadable) m_readable = false;
}

const std::vector<Vector3>& Mesh::vertices() const noexcept { return m_readable ? m_vertices : kNoVectors; }

// To go to fewer vertices than the triangles use, call Clear or set smaller index lists first.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    if (!Readable("set its vertices")) return;
    for (std::size_t subMesh = 0; subMesh < m_subMeshes.size(); ++subMesh) {
        const auto& indices = m_subMeshes[subMesh];
        // Stored indices are never negative, since SetTriangles refuses those, so the cast is
        // exact. A highest index of 5 needs 6 vertices: with 5, 5 >= 5 refuses them. Empty
        // submeshes are skipped because max_element would return end().
        if (!indices.empty() &&
            static_cast<std::size_t>(*std::max_element(indices.begin(), indices.end())) >= vertices.size()) {
            Debug::LogError(fmt::format("Mesh '{}': {} vertices are refused because submesh {} refers to more.", m_name,
                                        vertices.size(), subMesh));
            return;
        }
    }
    m_vertices = std::move(vertices);
    // Lists of the same length survive, even though the positions may have moved; call
    // RecalculateNormals when the shape has changed.
    if (m_normals.size() != m_vertices.size()) m_normals.clear();
    if (m_tangents.size() != m_vertices.size()) m_tangents.clear();
    // Resetting the whole channel also puts its dimension back to 0, in step with the empty
    // values.
    for (UvChannel& channel : m_uvs)
        if (channel.values.size() != m_vertices.size()) channel = {};
    RecalculateBounds();
}

const std::vector<Vector3>& Mesh::normals() const noexcept { return m_readable ? m_normals : kNoVectors; }

// An empty list passes FitsVertices and so removes the normals.
void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (Readable("set its normals") && FitsVertices(normals.size(), "normals")) m_normals = std::move(normals);
}

const std::vector<Vector4>& Mesh::tangents() const noexcept { return m_readable ? m_tangents : kNoVector4s; }

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (Readable("set its tangents") && FitsVertices(tangents.size(), "tangents")) m_tangents = std::move(tangents);
}

void Mesh::Clear() {
    if (!Readable("be cleared")) return;
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_uvs = {};
    // The indices must go with the vertices, or they would refer to nothing.
    m_subMeshes.clear();
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    if (!Readable("recalculate its normals")) return;
    std::vector<Vector3> sums(m_vertices.size(), Vector3(0.0f));
    for (const auto& indices : m_subMeshes) {
        // Writing the bound as i + 2 < size avoids the unsigned wrap that size - 2 would give for
        // an empty list.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // The cross product's length is twice the triangle's area: larger faces count more.
            const Vector3 face = VectorMath::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // A vertex that no triangle uses still has a zero sum here, so its normal is whatever
    // Normalize makes of a zero vector.
    for (Vector3& sum : sums) sum = VectorMath::Normalize(sum);
    m_normals = std::move(sums);
}

// The channel is checked before readability, so a wrong channel is logged even on an unreadable
// mesh, while a valid one there quietly gives the empty list.
const std::vector<Vector4>& Mesh::GetUVs(int channel) const {
    return ValidChannel(channel) && m_readable ? m_uvs[channel].values : kNoVector4s;
}

int Mesh::GetUVDimension(int channel) const {
    return ValidChannel(channel) && m_readable ? m_uvs[channel].dimension : 0;
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) { PutUVs(channel, uvs, 2); }
void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) { PutUVs(channel, uvs, 3); }
void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) { PutUVs(channel, uvs, 4); }

// The overload of Padded follows from Coordinate: a Vector2 (0.5, 0.25) is stored as (0.5, 0.25,
// 0, 0) with dimension 2, which is how readers can tell padding from given zeros.
template <typename Coordinate>
void Mesh::PutUVs(int channel, const std::vector<Coordinate>& uvs, int dimension) {
    if (!Readable("set its texture coordinates") || !ValidChannel(channel) ||
        !FitsVertices(uvs.size(), "texture coordinates"))
        return;
    UvChannel& target = m_uvs[channel];
    target.values.resize(uvs.size());
    std::transform(uvs.begin(), uvs.end(), target.values.begin(), [](const Coordinate& uv) { return Padded(uv); });
    // An empty list clears the channel, and 0 marks it as such.
    target.dimension = uvs.empty() ? 0 : dimension;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError(fmt::format("Mesh '{}': there is no submesh {}.", m_name, subMesh));
        return kNoIndices;
    }
    return m_readable ? m_subMeshes[subMesh] : kNoIndices;
}

// All checks run before the submesh list grows, so a refused call adds no submesh.
void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (!Readable("set its triangles")) return;
    const auto refuse = [&](std::string_view reason) {
        Debug::LogError(
            fmt::format("Mesh '{}': the triangles of submesh {} are refused because {}.", m_name, subMesh, reason));
    };
    if (subMesh < 0) return refuse("the submesh index is negative");
    if (triangles.size() % 3 != 0) return refuse("their index count is not a multiple of 3");
    if (std::any_of(triangles.begin(), triangles.end(),
                    [this](int index) { return index < 0 || index >= vertexCount(); }))
        return refuse("an index is outside the vertices");
    // Skipped numbers become empty submeshes: setting submesh 2 of a mesh with none creates 0 and
    // 1 as well. Growing may move the lists, so references from an earlier GetTriangles should not
    // be held across this call.
    if (subMesh >= subMeshCount()) m_subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    m_subMeshes[subMesh] = std::move(triangles);
}

bool Mesh::Readable(std::string_view action) const {
    if (!m_readable) Debug::LogError(fmt::format("Mesh '{}' is not readable: it cannot {}.", m_name, action));
    return m_readable;
}

// Zero always fits, since it means the attribute is absent.
bool Mesh::FitsVertices(std::size_t count, std::string_view what) const {
    if (count == 0 || count == m_vertices.size()) return true;
    Debug::LogError(
        fmt::format("Mesh '{}': {} {} are refused for {} vertices.", m_name, count, what, m_vertices.size()));
    return false;
}

bool Mesh::ValidChannel(int channel) const {
    if (channel >= 0 && channel < UV_CHANNELS) return true;
    Debug::LogError(fmt::format("Mesh '{}': there is no texture-coordinate channel {} (0 to {}).", m_name, channel,
                                UV_CHANNELS - 1));
    return false;
}

// Must follow each change to m_vertices, because bounds() returns the stored box without computing
// it.
void Mesh::RecalculateBounds() noexcept { m_bounds = Bounds::Enclosing(m_vertices); }

}  // namespace engine

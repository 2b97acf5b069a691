/*
 * Draws outlines by submitting the listed meshes again with a fill and a mask material.
 * DrawOutlines is the entry point: it initialises on demand, refreshes the properties and the
 * material pair when a setter has raised the update flag, then draws entry by entry for the given
 * cameras. Materials, the register of prepared meshes and the pool of baked meshes live in the
 * SharedState that the derived class returns, so components with the same state share them. The
 * derived class also has to restart the pool's counter between frames, or the pool keeps growing.
 */
#include "kit/Outlines/MeshOutlineBase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"

namespace ZRGameplay {
namespace {
// Depth compare functions as the outline shaders receive them in "_ZTest".
constexpr float kLessEqual = 4.0f;
constexpr float kGreater = 5.0f;
constexpr float kAlways = 8.0f;

// The depth tests that set one mode's two materials apart. SilhouetteOnly, for example, gives its
// mask 4 (less or equal) and its fill 5 (greater).
struct ModeMaterials {
    MeshOutlineBase::Mode mode;
    const char* name;
    float maskZTest;
    float fillZTest;
};

// Every mode, in enumeration order.
constexpr std::array<ModeMaterials, 5> kModes = {{
    {MeshOutlineBase::Mode::OutlineAll, "OutlineAll", kAlways, kAlways},
    {MeshOutlineBase::Mode::OutlineVisible, "OutlineVisible", kAlways, kLessEqual},
    {MeshOutlineBase::Mode::OutlineHidden, "OutlineHidden", kAlways, kGreater},
    {MeshOutlineBase::Mode::OutlineAndSilhouette, "OutlineAndSilhouette", kLessEqual, kAlways},
    {MeshOutlineBase::Mode::SilhouetteOnly, "SilhouetteOnly", kLessEqual, kGreater},
}};

// Works on a copy because the five modes start from the same two loaded materials but need
// different depth tests; setting the original would change it for all of them.
std::shared_ptr<engine::Material> ModeCopy(const engine::Material& original, const std::string& name, float zTest) {
    auto copy = std::make_shared<engine::Material>(original);
    copy->name = name;
    copy->SetFloat(MeshOutlineBase::Z_TEST, zTest);
    return copy;
}

// Positions compare by their bits, so that equal ones group exactly; 0 and -0 are one position,
// as are all NaNs.
using PositionKey = std::array<std::uint32_t, 3>;

// Comparing bits gives the sort a consistent order even with NaNs, which float comparison would
// not. The positions (1, -0, 2) and (1, 0, 2) get the same key, since -0 equals 0.0f and is
// replaced by it.
PositionKey KeyOf(const engine::Vector3& position) noexcept {
    PositionKey key{};
    for (int axis = 0; axis < 3; ++axis) {
        const float value = position[axis];
        key[axis] = std::isnan(value) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value);
    }
    return key;
}

// A baked mesh carries its object's scale already, so it is drawn without it.
engine::Matrix4x4 WithoutScale(const engine::Transform& transform) {
    // For an object of scale 2 the baked vertices are already doubled, and the full matrix would
    // double them again.
    return glm::translate(engine::Matrix4x4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
}

}  // namespace

void MeshOutlineBase::SetOutlineMode(Mode mode) {
    // A mode outside the table has no entry in the shared materials, and the at() look-up in
    // DrawOutlines would throw. The previous mode stays in force.
    if (std::none_of(kModes.begin(), kModes.end(), [mode](const ModeMaterials& row) { return row.mode == mode; })) {
        engine::Debug::LogError("MeshOutline on '" + name() + "': the mode " + std::to_string(static_cast<int>(mode)) +
                                " is not an outline mode and is refused.");
        return;
    }
    m_outlineMode = mode;
    m_updateMaterialsFlag = true;
}

// Only stores the value and raises the flag: the property blocks do not exist until Initialise has
// run, so DrawOutlines writes them later.
void MeshOutlineBase::SetOutlineColor(const engine::Color& color) noexcept {
    m_outlineColor = color;
    m_updateMaterialsFlag = true;
}

void MeshOutlineBase::SetOutlineWidth(float width) noexcept {
    m_outlineWidth = width;
    m_updateMaterialsFlag = true;
}

bool MeshOutlineBase::Initialise() {
    SharedState& shared = Shared();
    // An empty map means not loaded yet, so only the first component to get here pays for the
    // loading.
    if (shared.materials.empty() && !LoadSharedMaterials(shared)) {
        OnMaterialsMissing();
        return false;
    }
    CollectRenderers();
    m_propertyBlockFill.emplace();
    m_propertyBlockMask.emplace();
    LoadSmoothNormals();
    // The property blocks above are new and empty, so colour and width must be written again even
    // if no setter was called.
    m_updateMaterialsFlag = true;
    return true;
}

// Gives vertices at one position a common normal, so that a hard edge does not split when pushed
// outwards. Two vertices at the same place with normals (1, 0, 0) and (0, 1, 0) sum to (1, 1, 0)
// and both get about (0.71, 0.71, 0). A vertex alone at its position keeps its own normal.
std::vector<engine::Vector3> MeshOutlineBase::SmoothNormals(const engine::Mesh& mesh) {
    const std::vector<engine::Vector3>& vertices = mesh.vertices();
    std::vector<engine::Vector3> smoothed = mesh.normals();
    smoothed.resize(vertices.size(), engine::Vector3(0.0f));  // a mesh without normals starts from zero

    std::vector<std::size_t> byPosition(vertices.size());
    std::iota(byPosition.begin(), byPosition.end(), std::size_t{0});
    std::sort(byPosition.begin(), byPosition.end(),
              [&vertices](std::size_t a, std::size_t b) { return KeyOf(vertices[a]) < KeyOf(vertices[b]); });

    // Sorting has put equal positions next to each other, so each pass handles one run and jumps
    // to its end.
    for (auto group = byPosition.begin(); group != byPosition.end();) {
        const PositionKey key = KeyOf(vertices[*group]);
        const auto groupEnd =
            std::find_if(group, byPosition.end(), [&](std::size_t index) { return KeyOf(vertices[index]) != key; });
        if (groupEnd - group > 1) {
            engine::Vector3 sum(0.0f);
            for (auto index = group; index != groupEnd; ++index) sum += smoothed[*index];
            const engine::Vector3 shared = engine::VectorMath::Normalize(sum);
            for (auto index = group; index != groupEnd; ++index) smoothed[*index] = shared;
        }
        group = groupEnd;
    }
    return smoothed;
}

// Hands out a different mesh on each call until the counter restarts, so one skinned renderer's
// pose does not overwrite another's. Two calls on an empty pool create meshes 0 and 1; after a
// restart the same two are used again.
std::shared_ptr<engine::Mesh> MeshOutlineBase::SharedState::GetTempBakeMesh() {
    if (bakedMeshList.size() <= nextBakedMeshAvailable)
        bakedMeshList.push_back(
            std::make_shared<engine::Mesh>("MeshOutline Baked Mesh " + std::to_string(bakedMeshList.size())));
    return bakedMeshList[nextBakedMeshAvailable++];
}

// Lists mesh renderers first, then skinned ones. A renderer without a mesh filter is still listed,
// with a null mesh, so users of the list must check for that.
std::vector<MeshOutlineBase::RenderData> MeshOutlineBase::CollectRenderDatas(bool includeInactive) const {
    std::vector<RenderData> found;
    for (engine::MeshRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::MeshRenderer>(includeInactive)) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        found.push_back({renderer, filter ? filter->sharedMesh() : nullptr});
    }
    for (engine::SkinnedMeshRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(includeInactive))
        found.push_back({renderer, renderer->sharedMesh()});
    return found;
}

void MeshOutlineBase::DrawOutlines(std::span<engine::Camera* const> cameras) {
    if (!m_isInitialised) {
        // A failed initialisation leaves the flag false, so it is tried again on the next call.
        m_isInitialised = Initialise();
        if (!m_isInitialised) return;
    }
    if (m_updateMaterialsFlag) {
        m_updateMaterialsFlag = false;
        UpdateMaterialProperties();
        // The pair is picked again here because a change of mode also changes the materials, not
        // just the properties.
        const MaterialModeData& pair = Shared().materials.at(m_outlineMode);
        m_outlineMaskMaterial = pair.outlineMaskMaterial;
        m_outlineFillMaterial = pair.outlineFillMaterial;
    }
    for (const RenderData& entry : m_renderDatas) {
        engine::Renderer* renderer = entry.renderer.Get();
        if (!renderer) {
            // Listed renderers changed: collect again next frame.
            m_isInitialised = false;
            // Entries before the destroyed one have already been drawn in this call; those after
            // it are left out.
            return;
        }
        if (ShouldDraw(entry)) DrawEntry(entry, *renderer, cameras);
    }
}

bool MeshOutlineBase::LoadSharedMaterials(SharedState& shared) const {
    shared.materials.clear();
    const auto mask = engine::Resources::Load<engine::Material>(MASK_MATERIAL_PATH);
    const auto fill = engine::Resources::Load<engine::Material>(FILL_MATERIAL_PATH);
    // Returns with the map still empty, which makes the next Initialise try the loading again.
    if (!mask || !fill) return false;
    for (const ModeMaterials& row : kModes) {
        shared.materials[row.mode] = {ModeCopy(*mask, std::string("OutlineMask_") + row.name, row.maskZTest),
                                      ModeCopy(*fill, std::string("OutlineFill_") + row.name, row.fillZTest)};
    }
    return true;
}

// Writes into the shared meshes themselves, so the register lets each mesh through once per shared
// state. Mesh filters go first: a mesh that a skinned renderer also uses keeps its smoothed
// normals instead of being given zeros.
void MeshOutlineBase::LoadSmoothNormals() {
    SharedState& shared = Shared();
    // A mesh that is not readable is left as it is and tried again by the next component.
    const auto firstToSmooth = [&shared](const std::shared_ptr<engine::Mesh>& mesh) {
        return mesh && mesh->isReadable() && shared.registeredMeshes.insert(mesh).second;
    };
    for (const engine::MeshFilter* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
        const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
        if (!firstToSmooth(mesh)) continue;
        // Must come before SmoothNormals, which starts from the mesh's current normals.
        if (m_recalculateNormals) mesh->RecalculateNormals();
        mesh->SetUVs(OUTLINE_NORMALS_CHANNEL, SmoothNormals(*mesh));
    }
    for (const engine::SkinnedMeshRenderer* skinned :
         gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        const std::shared_ptr<engine::Mesh>& mesh = skinned->sharedMesh();
        if (firstToSmooth(mesh))
            mesh->SetUVs(
                OUTLINE_NORMALS_CHANNEL,
                std::vector<engine::Vector2>(static_cast<std::size_t>(mesh->vertexCount()), engine::Vector2(0.0f)));
    }
}

void MeshOutlineBase::UpdateMaterialProperties() {
    m_propertyBlockFill->SetColor(OUTLINE_COLOR, m_outlineColor);
    // SilhouetteOnly draws with width 0 whatever was set; the stored width is kept and applies
    // again in another mode.
    m_propertyBlockFill->SetFloat(OUTLINE_WIDTH, m_outlineMode == Mode::SilhouetteOnly ? 0.0f : m_outlineWidth);
}

void MeshOutlineBase::DrawEntry(const RenderData& entry, engine::Renderer& renderer,
                                std::span<engine::Camera* const> cameras) {
    if (!entry.sharedMesh) return;
    std::shared_ptr<engine::Mesh> mesh = entry.sharedMesh;
    engine::Matrix4x4 matrix = renderer.localToWorldMatrix();
    if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer)) {
        // A skinned renderer is drawn from a mesh baked in its current pose, once per call and
        // shared by all the cameras; the listed mesh only shows that there is something to bake.
        mesh = Shared().GetTempBakeMesh();
        skinned->BakeMesh(*mesh);
        matrix = WithoutScale(*renderer.transform());
    }
    const int layer = renderer.gameObject()->layer();
    const auto drawRun = [&](const std::shared_ptr<engine::Material>& material,
                             const engine::MaterialPropertyBlock& properties, engine::Camera* camera) {
        for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh)
            engine::Graphics::DrawMesh(mesh, matrix, material, layer, camera, subMesh, &properties);
    };
    // Each camera gets a fill run and a mask run over all submeshes: 2 cameras and 3 submeshes
    // make 12 draw calls.
    for (engine::Camera* camera : cameras) {
        drawRun(m_outlineFillMaterial, *m_propertyBlockFill, camera);
        drawRun(m_outlineMaskMaterial, *m_propertyBlockMask, camera);
    }
}

}  // namespace ZRGameplay

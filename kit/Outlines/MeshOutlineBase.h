#pragma once
// What both mesh outline components share: a coloured outline, a silhouette, or both, around
// every mesh of the object's tree, drawn each frame as two extra draws per submesh (fill, then
// mask) with materials from a table made once per run, one pair per mode. The renderers' own
// materials are never touched; colour and width go with each fill draw as property overrides,
// so all components of one mode share the two materials. Each mesh's normals, smoothed across
// vertices at one position, are written once per run into texture channel 3 for the outline
// shader (zeros for skinned meshes).
//
// The two variants (ZRGameplay::MeshOutline, ZRGameCore::MeshOutline) differ in when they draw,
// where their renderer list comes from and which renderers they skip; each keeps its own table.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace ZRGameplay {

class MeshOutlineBase : public engine::MonoBehaviour {
public:
    enum class Mode : int { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    struct RenderData {
        engine::Ref<engine::Renderer> renderer;
        // A static renderer's mesh is its object's filter's; a skinned renderer's its own.
        std::shared_ptr<engine::Mesh> sharedMesh;
    };

    struct MaterialModeData {
        std::shared_ptr<engine::Material> outlineMaskMaterial;
        std::shared_ptr<engine::Material> outlineFillMaterial;
    };

    static constexpr const char* MASK_MATERIAL_PATH = "MeshOutline/Materials/OutlineMask";
    static constexpr const char* FILL_MATERIAL_PATH = "MeshOutline/Materials/OutlineFill";
    static constexpr const char* OUTLINE_COLOR = "_OutlineColor";
    static constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
    static constexpr const char* Z_TEST = "_ZTest";
    static constexpr int OUTLINE_NORMALS_CHANNEL = 3;

    // Writing a value (even the one held) refreshes the overrides and materials before the next
    // draw. A mode outside the enumeration is logged and refused.
    [[nodiscard]] Mode OutlineMode() const noexcept { return m_outlineMode; }
    void SetOutlineMode(Mode mode);
    [[nodiscard]] const engine::Color& OutlineColor() const noexcept { return m_outlineColor; }
    void SetOutlineColor(const engine::Color& color) noexcept;
    [[nodiscard]] float OutlineWidth() const noexcept { return m_outlineWidth; }
    void SetOutlineWidth(float width) noexcept;

    // Prepares the shared table (loading the two material resources) and this component; false
    // when a resource is missing, and the table is tried again at the next call.
    bool Initialise();
    [[nodiscard]] bool IsInitialised() const noexcept { return m_isInitialised; }

    // One normal per vertex: vertices at exactly one position share the normalised sum of their
    // normals (the zero vector when they cancel out); a vertex alone keeps its own.
    [[nodiscard]] static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);

    // Scene settings. With recalculation, a static mesh's normals are first rebuilt from its
    // triangles, when this component is the first to smooth it.
    void SetRecalculateNormals(bool recalculate) noexcept { m_recalculateNormals = recalculate; }

protected:
    // State of one variant, for the whole run: what an earlier run loaded belongs to its assets,
    // which a run begun afterwards may not have, so each run loads its own.
    struct SharedState {
        std::map<Mode, MaterialModeData> materials;
        // Meshes whose outline normals are written; weak, so a freed mesh's address is never taken
        // for a new mesh's.
        std::set<std::weak_ptr<engine::Mesh>, std::owner_less<>> registeredMeshes;
        // The meshes skinned renderers are baked into, and the next one free in this frame.
        std::vector<std::shared_ptr<engine::Mesh>> bakedMeshList;
        std::size_t nextBakedMeshAvailable = 0;

        [[nodiscard]] std::shared_ptr<engine::Mesh> GetTempBakeMesh();
    };

    MeshOutlineBase() = default;

    [[nodiscard]] virtual SharedState& Shared() const noexcept = 0;
    // Where Initialise takes the renderer list from, if anywhere.
    virtual void CollectRenderers() {}
    virtual void OnMaterialsMissing() {}
    [[nodiscard]] virtual bool ShouldDraw(const RenderData& /*entry*/) const { return true; }

    // The mesh and skinned renderers of the tree, in that order.
    [[nodiscard]] std::vector<RenderData> CollectRenderDatas(bool includeInactive) const;
    // One frame's drawing: both runs for each camera in turn (null: every camera).
    void DrawOutlines(std::span<engine::Camera* const> cameras);

    std::vector<RenderData> m_renderDatas;

private:
    [[nodiscard]] bool LoadSharedMaterials(SharedState& shared) const;
    void LoadSmoothNormals();
    void UpdateMaterialProperties();
    void DrawEntry(const RenderData& entry, engine::Renderer& renderer, std::span<engine::Camera* const> cameras);

    Mode m_outlineMode = Mode::OutlineAll;
    engine::Color m_outlineColor = engine::Color::white();
    float m_outlineWidth = 2.0f;
    bool m_recalculateNormals = false;
    std::shared_ptr<engine::Material> m_outlineMaskMaterial;
    std::shared_ptr<engine::Material> m_outlineFillMaterial;
    bool m_updateMaterialsFlag = false;
    std::optional<engine::MaterialPropertyBlock> m_propertyBlockFill;
    std::optional<engine::MaterialPropertyBlock> m_propertyBlockMask;
    bool m_isInitialised = false;
};

}  // namespace ZRGameplay

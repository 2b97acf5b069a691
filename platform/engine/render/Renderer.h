#pragma once
// Something drawn in the world. Nothing is drawn: a renderer is shown or hidden, and the
// renderers below keep what they would draw. Every renderer keeps its materials (one per
// submesh) and answers whether a camera would see it.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    // A hidden renderer keeps its values.
    void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }

    // The materials as assigned, shared with whoever else holds them.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const noexcept;
    // Replaces the first material (or makes it the only one).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own materials: on first use each shared one is replaced by a copy, so that
    // a change reaches this renderer alone. Assigning them is assigning shared materials.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // The first of materials(), or null.
    [[nodiscard]] std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    // The world-space box around what it draws; with nothing to draw, an empty box at its object.
    [[nodiscard]] virtual Bounds bounds() const;
    // Whether an enabled camera on an active object would see it: it is enabled, its object is
    // active, its layer is among the camera's, and its box is at least partly inside the view.
    [[nodiscard]] bool isVisible() const;

protected:
    Renderer() = default;

    // The box of a mesh in this renderer's object's space, taken into world space.
    [[nodiscard]] Bounds WorldBounds(const Bounds& local) const;

private:
    bool m_enabled = true;
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_ownCopy;  // per material: copied by materials() for this renderer
};

// The renderer of a mesh: a car body, a road chunk, the licence card's paintable surface.
// It draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;

    [[nodiscard]] Bounds bounds() const override;
};

}  // namespace engine

#pragma once
// A full-screen line effect on a camera: once the camera has rendered, its image is copied back
// through a material of the effect's shader, given the line width, hardness and displacement
// speed. The material is made on first use and thrown away as soon as the effect is disabled.
// Main thread only.

#include <memory>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderPipelineManager.h"
#include "platform/engine/render/Shader.h"

class line : public engine::MonoBehaviour {
public:
    static constexpr const char* LINE_WIDTH = "_LineWidth";
    static constexpr const char* HARDNESS = "_Hardness";
    static constexpr const char* SPEED = "_Speed";

    // Scene data.
    void SetShader(std::shared_ptr<const engine::Shader> shader) noexcept { this->shader = std::move(shader); }
    void SetLineWidth(float width) noexcept { lineWidth = width; }
    void SetHardness(float value) noexcept { hardness = value; }
    void SetDisplacementSpeed(float speed) noexcept { displacementSpeed = speed; }

    // The effect's material while it has one.
    [[nodiscard]] const std::shared_ptr<engine::Material>& material() const noexcept { return _material; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrameRendered(const engine::RenderPipelineManager::CameraList& cameras);
    void OnRenderImage(const engine::Camera& camera);

    std::shared_ptr<const engine::Shader> shader;
    std::shared_ptr<engine::Material> _material;
    float lineWidth = 2.0f;
    float hardness = 0.9f;
    float displacementSpeed = 0.1f;
    ZRCore::Subscription m_frameRendered;
};

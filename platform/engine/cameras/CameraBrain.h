#pragma once
// The brain on a real camera: it shows the virtual camera of the highest priority, blending from
// the shot before over the default blend, and puts the result (noise included) on its object's
// transform and on its Camera's lens. The first camera it finds is cut to; so is a camera after
// a cut blend. When a blend reaches its camera, blendFinished is raised with that camera.
//
// It updates in each fixed step or after the frame's updates (smart update), as set; a blend
// runs on the time of those updates.

#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/CameraBlend.h"
#include "platform/engine/cameras/VirtualCamera.h"

namespace engine {

class CameraBrain final : public MonoBehaviour {
public:
    enum class UpdateMethod { FixedUpdate, SmartUpdate };

    CameraBrain() = default;

    [[nodiscard]] UpdateMethod updateMethod() const noexcept { return m_updateMethod; }
    void SetUpdateMethod(UpdateMethod method) noexcept { m_updateMethod = method; }
    [[nodiscard]] const CameraBlendDefinition& defaultBlend() const noexcept { return m_defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) noexcept { m_defaultBlend = blend; }

    // The camera shown, or being blended to; null before the first update that found one.
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const noexcept { return m_live.Get(); }
    [[nodiscard]] bool IsBlending() const noexcept { return m_blend != nullptr; }
    [[nodiscard]] ZRCore::Event<VirtualCamera*>& blendFinished() noexcept { return m_blendFinished; }

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void UpdateBrain(float deltaTime, float time);
    void Show(const CameraState& state);

    UpdateMethod m_updateMethod = UpdateMethod::SmartUpdate;
    CameraBlendDefinition m_defaultBlend;
    Ref<VirtualCamera> m_live;
    CameraState m_shown;
    bool m_hasShown = false;
    std::unique_ptr<CameraBlend> m_blend;
    ZRCore::Event<VirtualCamera*> m_blendFinished;
};

}  // namespace engine

#pragma once
// The paint package's screen painter: while it is enabled and the primary pointer is held, it
// paints one stroke on the paintable textures, from the press (or from being enabled with the
// pointer down) to the release, a point in each frame at the pointer's screen position.
//
// With nothing drawn there is no surface under the pointer to find, so a painter reaches every
// paintable texture that shows (PaintableTexture::IsShowing).

#include "platform/engine/Component.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace vendors::paint {

class ScreenPainter final : public engine::MonoBehaviour {
public:
    ScreenPainter() = default;

    // The camera it paints through. Kept for the caller; nothing is projected through it.
    [[nodiscard]] const engine::Ref<engine::Component>& camera() const noexcept { return m_camera; }
    void SetCamera(engine::Ref<engine::Component> camera) noexcept { m_camera = camera; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int NO_STROKE = 0;

    engine::Ref<engine::Component> m_camera;
    int m_strokeId = NO_STROKE;
};

}  // namespace vendors::paint

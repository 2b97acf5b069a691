/*
 * Stores an image's fill fraction; 1.3 is kept as 1.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/maths/Mathf.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) noexcept { m_fillAmount = Mathf::Clamp01(amount); }

}  // namespace engine::ui

#pragma once
// A markable entry of the licence card: its kind, and whether a stroke of the marker has found it
// wrong in this check. Its box collider is what the marker's ray meets on the "Passport" layer.

#include "game/common/PassportItem.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class BoxCollider;
}

class PassportItemComponent : public engine::MonoBehaviour {
public:
    // Template setting.
    void SetPassportItem(PassportItem item) noexcept { m_passportItem = item; }

    [[nodiscard]] PassportItem passportItem() const noexcept { return m_passportItem; }
    [[nodiscard]] bool found() const noexcept { return m_found; }
    [[nodiscard]] const engine::Vector3& colliderSize() const noexcept { return m_colliderSize; }

    void Found() noexcept { m_found = true; }
    void Reset() noexcept { m_found = false; }

protected:
    void Awake() override;

private:
    PassportItem m_passportItem = PassportItem::NAME;
    bool m_found = false;
    engine::Ref<engine::BoxCollider> m_boxCollider;
    engine::Vector3 m_colliderSize{0.0f};
};

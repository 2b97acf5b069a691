#pragma once
// A territory of the city map behind its wall. Once unlockable it shows its unlock marker; a tap
// on it (not through UI on the "UI" layer) plays the wall's unlock and fades its buildings, and
// every enabled territory of a lower or equal order on the map unlocks with it. When the wall's
// animation has finished the zone hands itself to its callback. Main thread only.

#include <functional>
#include <vector>

#include "game/modes/citymap/CityElement.h"
#include "game/modes/citymap/CityLockedItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/PointerEventData.h"

class AnimatorHelper;

class LockedZone : public CityElement, public engine::ui::IPointerDownHandler {
public:
    using Callback = std::function<void(LockedZone*)>;

    static constexpr const char* ANIM_ZONEWALL_UNLOCK = "ZoneWall_Unlock";

    struct Parts {
        int unlockOrder = 0;
        AnimatorHelper* animator = nullptr;
        engine::TextMesh* level = nullptr;
        engine::TextMesh* unlock = nullptr;
        std::vector<CityLockedItem*> lockedItems;
        engine::GameObject* lockedAssets = nullptr;
        engine::GameObject* unlockedAssets = nullptr;
    };

    // Scene settings.
    void SetParts(const Parts& parts);

    void Config(Callback onUnlocked) { m_onUnlock = std::move(onUnlocked); }
    [[nodiscard]] int GetOrder() const noexcept { return m_unlockOrder; }
    [[nodiscard]] bool IsUnlockable() const noexcept { return m_unlockable; }
    [[nodiscard]] bool IsUnlocked() const noexcept { return m_unlocked; }

    void ShowUnlockButton();
    // Once per zone.
    void PlayUnlock();

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_unlockOrder = 0;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::TextMesh> m_level;
    engine::Ref<engine::TextMesh> m_unlock;
    std::vector<engine::Ref<CityLockedItem>> m_lockedItems;
    engine::Ref<engine::GameObject> m_lockedAssets;
    engine::Ref<engine::GameObject> m_unlockedAssets;
    Callback m_onUnlock;
    bool m_unlockable = false;
    bool m_unlocked = false;
    ZRCore::Subscription m_zoneUnlocked;
};

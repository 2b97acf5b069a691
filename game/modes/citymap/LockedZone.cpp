/*
 * Brings a zone from locked to unlocked by two ways, a tap and the ZoneUnlocked event, which both
 * end in PlayUnlock. PlayUnlock sends that event itself, and so one unlock reaches the other
 * enabled zones. m_unlockable guards the tap alone, so ShowUnlockButton has to come before a tap
 * works but not before the event does.
 */
#include "game/modes/citymap/LockedZone.h"

#include <string>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/modes/citymap/CitySound.h"
#include "game/widgets/UICheck.h"
#include "sdk/settings/VornaGameSettings.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/physics/LayerMask.h"
#include "sdk/core/UI/AnimatorHelper.h"

void LockedZone::SetParts(const Parts& parts) {
    m_unlockOrder = parts.unlockOrder;
    m_animatorHelper = parts.animator;
    m_level = parts.level;
    m_unlock = parts.unlock;
    m_lockedItems.assign(parts.lockedItems.begin(), parts.lockedItems.end());
    m_lockedAssets = parts.lockedAssets;
    m_unlockedAssets = parts.unlockedAssets;
}

void LockedZone::Start() {
    SetSize(1.0f);
    const auto settings = Zarrow::GetGameSettings();
    const std::vector<int> unlocks =
        settings ? settings->halvornGameSettings.cityMapSettings.territoryUnlocksAtLevelX : std::vector<int>{};
    // An order past the backend's list has no level to show.
    if (m_level && m_unlockOrder >= 0 && m_unlockOrder < static_cast<int>(unlocks.size()))
        m_level->SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::ProgressBar_Level),
                                                  unlocks[static_cast<std::size_t>(m_unlockOrder)]));
    if (m_unlock) m_unlock->SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::CityMap_Unlock)));
}

void LockedZone::OnEnable() {
    m_zoneUnlocked = GameplayEvents::ZoneUnlocked().Subscribe([this](int order) {
        // When order 3 is sent, zones 1, 2 and 3 unlock and zone 4 stays as it is.
        if (order >= m_unlockOrder) PlayUnlock();
    });
}

void LockedZone::OnDisable() {
    m_zoneUnlocked.Reset();
    // Done on any disable, even that of a zone still locked.
    for (const auto& item : m_lockedItems)
        if (item) item->SetAsUnlocked();
}

void LockedZone::ShowUnlockButton() {
    m_unlockable = true;
    if (m_lockedAssets) m_lockedAssets->SetActive(false);
    if (m_unlockedAssets) m_unlockedAssets->SetActive(true);
}

void LockedZone::OnPointerDown(const engine::ui::PointerEventData& /*eventData*/) {
    if (!m_unlockable || UICheck::IsPointerOverUIElement(engine::LayerMask::NameToLayer(Layers::UI))) return;
    PlayUnlock();
}

void LockedZone::PlayUnlock() {
    if (m_unlocked) return;
    // Set before the event below, which this zone hears too while enabled: its own order passes
    // the test in OnEnable, and PlayUnlock would call itself again and again.
    m_unlocked = true;
    CitySound::PlayOnce(&ZRAudio::AudioSoundList::zoneUnlock);
    PlayThen(m_animatorHelper.Get(), ANIM_ZONEWALL_UNLOCK, [this] {
        if (m_onUnlock) m_onUnlock(this);
    });
    for (const auto& item : m_lockedItems)
        if (item) item->Unlock();
    // Sent without waiting for the wall's animation; m_onUnlock is what reports its end.
    GameplayEvents::SendZoneUnlockedEvent(m_unlockOrder);
}

/*
 * Deals out one shake wave, once at Start, over the upgrade buttons found under this object,
 * numbered from 0 as found; SetDelays must come before that to count.
 */
#include "kit/Upgrades/UpgradeButtonGroup.h"

#include "kit/Upgrades/UpgradeButton.h"
#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void UpgradeButtonGroup::SetDelays(float waveButtonDelay, float waveDelay) noexcept {
    m_waveButtonDelay = waveButtonDelay;
    m_waveDelay = waveDelay;
}

void UpgradeButtonGroup::Start() {
    int index = 0;
    for (UpgradeButton* button : gameObject()->GetComponentsInChildren<UpgradeButton>())
        button->SetWaveAnimParams(index++, m_waveButtonDelay, m_waveDelay);
}

}  // namespace ZRGameplay

#include "kit/Experience/ExperienceManager.h"

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

ZR_HUB_EVENT(ExperienceManager, XPChanged, float)
ZR_HUB_EVENT(ExperienceManager, LevelUp, int)

void ExperienceManager::Init() {
    m_xp = gameObject()->GetComponent<Experience>();
    if (!m_xp) {
        ZRCore::Debugging::Debugger::Error("ExperienceManager needs an Experience component on its object");
        return;
    }
    if (m_saveBetweenBoots)
        m_xp->Init(BucketGameplaySubmodule::GetExpManagerCurrentLevel(0),
                   BucketGameplaySubmodule::GetExpManagerCurrentXp(0));
}

void ExperienceManager::GiveXP(int xp) {
    if (!m_xp) return;
    float progress = 1.0f;
    if (m_xp->GiveXP(xp)) {
        LevelUp().Invoke(m_xp->Level());
        if (m_saveBetweenBoots) BucketGameplaySubmodule::SetExpManagerCurrentLevel(m_xp->Level());
    } else {
        progress = m_xp->CurrentXPNormalized();
    }
    XPChanged().Invoke(progress);
    if (m_saveBetweenBoots) BucketGameplaySubmodule::SetExpManagerCurrentXp(m_xp->CurrentXP());
}

int ExperienceManager::Level() const { return m_xp ? m_xp->Level() : 0; }
int ExperienceManager::CurrentXP() const { return m_xp ? m_xp->CurrentXP() : 0; }
float ExperienceManager::CurrentXPNormalized() const { return m_xp ? m_xp->CurrentXPNormalized() : 0.0f; }
int ExperienceManager::MaxLevel() const { return m_xp ? m_xp->MaxLevel() : 0; }

}  // namespace ZRGameplay

#pragma once
// The player's experience, held by the Experience component on the manager's own object, with
// events for every grant and level-up. With saving between boots the level and experience are
// kept in the gameplay-submodule bucket. Main thread only.

#include "kit/Experience/Experience.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class ExperienceManager : public ZRCore::Utils::MonoSingleton<ExperienceManager> {
public:
    // The progress through the current level after a grant; 1 on a level-up.
    [[nodiscard]] static ZRCore::Event<float>& XPChanged();
    [[nodiscard]] static ZRCore::Event<int>& LevelUp();

    void GiveXP(int xp);

    // 0 without an Experience component.
    [[nodiscard]] int Level() const;
    [[nodiscard]] int CurrentXP() const;
    [[nodiscard]] float CurrentXPNormalized() const;
    [[nodiscard]] int MaxLevel() const;

    // Scene data, read when the manager initialises.
    void SetSaveBetweenBoots(bool save) noexcept { m_saveBetweenBoots = save; }

protected:
    void Init() override;

private:
    bool m_saveBetweenBoots = false;
    engine::Ref<Experience> m_xp;
};

}  // namespace ZRGameplay

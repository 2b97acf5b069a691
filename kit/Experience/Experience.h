#pragma once
// Experience points and the level they reach, over an experience table. Targets are totals when
// experience accumulates across levels, else each level starts counting again and the excess
// carries over. Without a looping last level, experience stops at the end of the table. Main
// thread only.

#include <memory>

#include "kit/Experience/ExpData.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class Experience : public engine::MonoBehaviour {
public:
    // Takes the level and experience and the targets of that level; a level past the table takes
    // the last entry's targets.
    void Init(int level, int currentXP);
    // True when the experience reached the level's target.
    bool GiveXP(int xp);

    [[nodiscard]] int Level() const noexcept { return m_level; }
    [[nodiscard]] int CurrentXP() const noexcept { return m_currentXP; }
    [[nodiscard]] int MaxLevel() const noexcept { return m_maxLevel; }
    // The progress through the current level, 0 to 1.
    [[nodiscard]] float CurrentXPNormalized() const;

    // Scene data.
    void SetXPData(std::shared_ptr<const ExpData> xpData) { m_xpData = std::move(xpData); }
    void SetAccumulativeXP(bool accumulative) noexcept { m_accumulativeXP = accumulative; }
    void SetResetXPOnLevelUp(bool reset) noexcept { m_resetXPOnLevelUp = reset; }
    void SetLoopLastLevel(bool loop) noexcept { m_loopLastLevel = loop; }

protected:
    void Awake() override;

private:
    [[nodiscard]] int TargetOf(int level) const;

    std::shared_ptr<const ExpData> m_xpData;
    bool m_accumulativeXP = true;
    bool m_resetXPOnLevelUp = false;
    bool m_loopLastLevel = false;
    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
    int m_currentXPTarget = 0;
    int m_lastXPTarget = 0;
    int m_maxLevel = 0;
};

}  // namespace ZRGameplay

#pragma once
// A scene object ranked by its points. It joins the ranking when it wakes and leaves it when it is
// destroyed; a change of points re-sorts the ranking at the end of the frame. Main thread only.

#include <string>

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class RankedPlayer : public engine::MonoBehaviour {
public:
    [[nodiscard]] int Points() const noexcept { return m_points; }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    [[nodiscard]] bool IsPlayer() const noexcept { return m_isPlayer; }

    // Points back to 0; neither this nor Reset re-sorts the ranking.
    void Init(std::string name, bool isPlayer);
    void ChangeName(std::string name) { m_name = std::move(name); }
    void AddPoints(int points);
    void SetPoints(int points);
    void Reset() noexcept { m_points = 0; }
    // The place in the ranking from 0; -1 when not ranked.
    [[nodiscard]] int GetPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_points = 0;
    std::string m_name;
    bool m_isPlayer = false;
};

}  // namespace ZRGameplay

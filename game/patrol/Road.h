#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/MathTypes.h"

class Lane;

// One chunk of the endless road, between its start and end markers, with its lane markers
// (index 0 first). It moves back with the world shift.
class Road : public engine::MonoBehaviour {
public:
    // Template settings.
    void SetMarkers(engine::Transform* start, engine::Transform* end) noexcept;
    void SetLanes(std::vector<Lane*> lanes);

    // |floor(end z - start z) - 1|: what the chunk adds to the laid road (99 for markers 100 apart).
    [[nodiscard]] float Length() const;
    [[nodiscard]] engine::Vector3 GetStartPos() const;
    [[nodiscard]] engine::Vector3 GetEndPos() const;
    [[nodiscard]] int LaneCount() const noexcept { return static_cast<int>(m_lanes.size()); }
    [[nodiscard]] const std::vector<engine::Ref<Lane>>& GetLanes() const noexcept { return m_lanes; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> m_start;
    engine::Ref<engine::Transform> m_end;
    std::vector<engine::Ref<Lane>> m_lanes;
    ZRCore::Subscription m_tooMuchZ;
};

#pragma once
// What a ghost drives: it is handed the recorded path, the recorded events and the end.

#include <vector>

#include "kit/Ghosts/GhostData.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class IGhostPlayer {
public:
    // The metadata of the frame just reached; empty when playback is between frames.
    virtual void SetRecordData(const engine::Vector3& position, const engine::Quaternion& rotation,
                               const std::vector<GhostMetadata>& metadata) = 0;
    virtual void TriggerEvent(int recordedEvent, const std::vector<GhostMetadata>& metadata) = 0;
    virtual void Finish() = 0;
    // Playback holds while the driven object is not moving.
    [[nodiscard]] virtual bool IsMoving() const = 0;
    // Scales the playback speed when rubber banding is on.
    [[nodiscard]] virtual float RubberBandingValue() const = 0;

protected:
    ~IGhostPlayer() = default;
};

}  // namespace ZRGameplay

#pragma once
// Plays a ghost back by driving another object along the recorded path: each physics step (or,
// when set so, each frame after the updates) playback time advances, scaled by the driven
// object's rubber banding when the scene asks for it and by the top-speed modifier; the position
// and rotation between the two frames around that time are handed on, blended in from where the
// player's object stood over the first seconds, and every event of each frame passed is
// triggered in order. Playback holds while the driven object is not moving and ends with Finish
// once the last pair of frames is passed. Main thread only.

#include <memory>
#include <vector>

#include "kit/Ghosts/GhostData.h"
#include "kit/Ghosts/IGhostPlayer.h"
#include "platform/engine/Event.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class GhostPlayer : public engine::MonoBehaviour {
public:
    // Raised to send every ghost player back to the start.
    [[nodiscard]] static ZRCore::Event<>& GhostReset();
    static void SendGhostResetEvent() { GhostReset().Invoke(); }

    // Plays the ghost from its start; a ghost without a frame rate is logged and refused.
    void StartPlayback(std::shared_ptr<const GhostData> ghostData);
    void RegisterAIController(IGhostPlayer* ai) noexcept { m_aiController = ai; }
    void SetSpeedModifier(float a) noexcept { m_topSpeedModifier = a; }
    // Steps playback back, never before its start.
    void Rewind(float timeToRewind) noexcept;
    [[nodiscard]] float LerpTime() const noexcept { return m_lerpTime; }
    // Authoring: play in the physics step (the default) or after each frame's updates.
    void SetFixedUpdate(bool fixedUpdate) noexcept { m_fixedUpdate = fixedUpdate; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ResetPlayback();
    void Step(float deltaTime);
    // Triggers the events of the frames after the last one reached, up to `frame`; answers whether
    // any frame was passed.
    bool PassFramesUpTo(const std::vector<GhostFrame>& frames, int frame, IGhostPlayer& driven);

    engine::InterfaceRef<IGhostPlayer> m_aiController;
    std::shared_ptr<const GhostData> m_ghostData;
    engine::Vector3 m_initialPos{0.0f};
    float m_time = 0.0f;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1.0f;
    float m_lerpTime = 3.0f;
    bool m_fixedUpdate = true;
    bool m_doRubberBanding = false;
    ZRCore::Subscription m_resetSubscription;
};

}  // namespace ZRGameplay

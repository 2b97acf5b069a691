/*
 * Turns a recorded ghost into calls on a driven object, one Step per physics or late update. Step
 * advances m_time, converts it into a position between two frames, triggers the events of frames
 * newly reached, then hands over the blended pose. m_time and m_lastFrame are separate: the first
 * places the pose, the second remembers how far events have been triggered. A driven object has to
 * be registered and a ghost started before Step does anything.
 */
#include "kit/Ghosts/GhostPlayer.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "kit/Ghosts/GhostManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {

ZRCore::Event<>& GhostPlayer::GhostReset() {
    static ZRCore::Event<> s_ghostReset;
    return s_ghostReset;
}

// Null is accepted and leaves Step idle, while a refused ghost leaves the current playback
// untouched.
void GhostPlayer::StartPlayback(std::shared_ptr<const GhostData> ghostData) {
    if (ghostData && !ghostData->HasFrameRate()) {
        engine::Debug::LogError("GhostPlayer on '" + name() + "': ghost '" + ghostData->m_fileName +
                                "' has no frame rate to play at");
        return;
    }
    // A new ghost plays from its start: keeping the old time would finish a second ghost at once.
    m_ghostData = std::move(ghostData);
    ResetPlayback();
}

// m_lastFrame stays where it is, so events already triggered do not fire again while the rewound
// stretch is replayed.
void GhostPlayer::Rewind(float timeToRewind) noexcept { m_time = std::max(m_time - timeToRewind, 0.0f); }

void GhostPlayer::Awake() {
    m_resetSubscription = GhostReset().Subscribe([this] { ResetPlayback(); });
}

void GhostPlayer::Start() { ResetPlayback(); }

void GhostPlayer::FixedUpdate() {
    if (m_fixedUpdate) Step(engine::Time::deltaTime());
}

void GhostPlayer::LateUpdate() {
    if (!m_fixedUpdate) Step(engine::Time::deltaTime());
}

// The subscribed callback captures this object, so it must not outlive it.
void GhostPlayer::OnDestroy() { m_resetSubscription.Reset(); }

// The rubber-banding setting is read here only, so a change to it takes effect at the next reset.
void GhostPlayer::ResetPlayback() {
    m_time = 0.0f;
    m_lastFrame = 0;
    m_initialPos = transform()->position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::Step(float deltaTime) {
    IGhostPlayer* driven = m_aiController.Get();
    if (!m_ghostData || !driven || !driven->IsMoving()) return;

    const float speed = (m_doRubberBanding ? driven->RubberBandingValue() : 1.0f) * m_topSpeedModifier;
    m_time = std::max(m_time + speed * deltaTime, 0.0f);
    // Held here: an event handler may start another ghost.
    const std::shared_ptr<const GhostData> ghost = m_ghostData;
    const std::vector<GhostFrame>& frames = ghost->m_frames;
    // At 30 frames per second, 1.55 s gives 46.5: frame 46, halfway towards frame 47.
    const float framePosition = m_time * ghost->m_frameRate;
    const int frame = static_cast<int>(framePosition);
    // Interpolation needs a following frame, so 100 frames end at frame 99. The signed cast makes
    // an empty list compare with -1 and finish at once.
    if (frame >= static_cast<int>(frames.size()) - 1) {
        // Released before Finish, so that a ghost started from inside Finish is not cleared
        // afterwards.
        m_ghostData.reset();
        driven->Finish();
        return;
    }
    const bool passed = PassFramesUpTo(frames, frame, *driven);
    // Asked for again because an event handler may have destroyed or replaced the driven object.
    driven = m_aiController.Get();
    if (!driven) return;

    const GhostFrame& from = frames[static_cast<std::size_t>(frame)];
    const GhostFrame& to = frames[static_cast<std::size_t>(frame) + 1];
    const float between = engine::Mathf::Clamp01(framePosition - static_cast<float>(frame));
    engine::Vector3 position = from.position + (to.position - from.position) * between;
    const engine::Quaternion rotation = engine::QuaternionMath::Lerp(from.rotation, to.rotation, between);
    // Blends in from where this object stood, so that the ghost does not jump onto its path.
    if (m_time < m_lerpTime) position = m_initialPos + (position - m_initialPos) * (m_time / m_lerpTime);
    static const std::vector<GhostMetadata> kNoMetadata;
    driven->SetRecordData(position, rotation, passed ? from.metadata : kNoMetadata);
}

bool GhostPlayer::PassFramesUpTo(const std::vector<GhostFrame>& frames, int frame, IGhostPlayer& driven) {
    if (frame <= m_lastFrame) return false;
    // m_lastFrame moves on before any handler runs, so a reset made by a handler is not
    // overwritten. Going from frame 4 to 7 triggers frames 5, 6 and 7.
    const int first = std::exchange(m_lastFrame, frame) + 1;
    for (int passed = first; passed <= frame; ++passed) {
        const GhostFrame& reached = frames[static_cast<std::size_t>(passed)];
        const auto bits = static_cast<std::uint32_t>(reached.events);
        for (int bit = 0; bit < 32; ++bit)
            if (bits & (1u << bit)) driven.TriggerEvent(bit, reached.metadata);
    }
    return true;
}

}  // namespace ZRGameplay

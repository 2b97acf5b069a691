/*
 * CopyObject clones the source under this object, places the clone, optionally poses it from the
 * current timeline and then hides the source. Placement and posing are separate steps steered by
 * the settings. Because the clone is a child, any move of this object after the clone is placed
 * carries it along, which the placement steps rely on.
 */
#include "game/modes/story/ObjectStateCopy.h"

#include <optional>
#include <string>

#include "game/modes/story/TimelineExtensions.h"
#include "game/modes/story/TimelinesController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/UI/AnimatorHelper.h"

void ObjectStateCopy::CopyObject() {
    engine::GameObject* source = m_objectToCopy.Get();
    if (!source) {
        ZRCore::Debugging::Debugger::Error("Nothing to copy for " + gameObject()->name(), this);
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(source, transform());
    m_copiedObject = copy;
    // A clone of an inactive source starts inactive too.
    copy->SetActive(true);
    CopyPlacement(*source->transform(), *copy->transform());
    if (m_settings.copyAnimation) CopyPose(*copy);
    source->SetActive(false);
}

void ObjectStateCopy::CopyPlacement(const engine::Transform& source, engine::Transform& copy) {
    if (m_settings.useLocalPositionAndRotation) {
        copy.SetLocalPosition(source.localPosition());
        copy.SetLocalRotation(source.localRotation());
    } else {
        copy.SetPositionAndRotation(source.position(), source.rotation());
    }
    copy.SetLocalScale(source.localScale());
    // Together with local placement this rebuilds the source's world position: an unrotated,
    // unscaled parent at x 10 and a local x of 2 put the clone at 12.
    if (const engine::Transform* parent = source.parent()) {
        if (m_settings.copyParentTransform) transform()->SetPosition(parent->position());
        if (m_settings.copyParentRotation) transform()->SetRotation(parent->rotation());
        if (m_settings.copyParentScale) transform()->SetLocalScale(parent->localScale());
    }
    // Moving this object drags the clone, hence the reset afterwards: with this object at x 1 and
    // the clone at 5, the move takes the clone to 9 and the zero local position brings it back to
    // 5.
    if (m_settings.useChildTransform) {
        transform()->SetPositionAndRotation(copy.position(), copy.rotation());
        transform()->SetLocalScale(copy.localScale());
        copy.SetLocalPosition(engine::Vector3(0.0f));
        copy.SetLocalRotation(engine::QuaternionMath::Identity());
        copy.SetLocalScale(engine::Vector3(1.0f));
    }
}

void ObjectStateCopy::CopyPose(engine::GameObject& copy) const {
    const TimelinesController* timelines = m_timelines.Get();
    const engine::timeline::PlayableDirector* current = timelines ? timelines->currentTimeline() : nullptr;
    if (!current) return;
    // The lookup uses the source because the timeline is bound to it, not to the clone. CopyObject
    // has already checked that it exists.
    const std::optional<std::string> clip = TimelineExtensions::TryGetAnimClip(*current, *m_objectToCopy.Get());
    auto* animator = copy.GetComponentInChildren<AnimatorHelper>();
    if (clip && animator) animator->Play(*clip, {}, 1.0f, false, 0.0f, 0);
}

#pragma once
// Makes a free-standing copy of an object that the story timelines animate, in the pose the
// current timeline left it, and hides the original: the taser takes over the officer and the
// suspect from the timelines this way. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class TimelinesController;

class ObjectStateCopy : public engine::MonoBehaviour {
public:
    // Scene settings.
    struct Settings {
        bool copyAnimation = true;  // the copy takes the last pose of the timeline's animation
        bool copyParentTransform = false;
        bool useLocalPositionAndRotation = false;
        bool copyParentRotation = false;
        bool copyParentScale = false;
        bool useChildTransform = false;  // this object moves onto the copy, which becomes its origin
    };
    void SetObjectToCopy(engine::GameObject* object) noexcept { m_objectToCopy = object; }
    void SetSettings(const Settings& settings) noexcept { m_settings = settings; }
    // The timeline player whose current timeline posed the object.
    void SetTimelinesController(TimelinesController* timelines) noexcept { m_timelines = timelines; }

    [[nodiscard]] bool copyAnimation() const noexcept { return m_settings.copyAnimation; }
    [[nodiscard]] engine::GameObject* copiedObject() const noexcept { return m_copiedObject.Get(); }

    virtual void CopyObject();

private:
    void CopyPlacement(const engine::Transform& source, engine::Transform& copy);
    void CopyPose(engine::GameObject& copy) const;

    engine::Ref<engine::GameObject> m_objectToCopy;
    Settings m_settings;
    engine::Ref<TimelinesController> m_timelines;
    engine::Ref<engine::GameObject> m_copiedObject;
};

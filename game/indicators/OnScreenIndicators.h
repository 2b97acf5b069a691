#pragma once
// Keeps an indicator on the edge of its canvas for each registered world object: by default it
// shows while its target is off screen and points at it, optionally turned towards it and scaled
// by its distance from the screen centre. Each target's enter and exit callbacks run at most once:
// the first time it comes on screen, and the first time it leaves again after that.
//
// The component registers itself as Instance when created; its default indicator template is
// template 0. Indicators are placed after every frame's updates; callbacks run once all targets
// are placed, so one may add or remove targets.

#include <functional>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class OnScreenIndicators : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2.0f;

    struct OnScreenIndicatorTargetData {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::GameObject> indicator;
        int uniqueId = 0;
        engine::Vector3 projectedPosition{0.0f};
        bool projectionCalculated = false;
        bool onceOnScreen = false;
        bool onScreenNotified = false;
        bool outOfScreenNotified = false;
        bool forceShowOnScreen = false;
        bool wasOnScreen = true;
        bool active = true;
        Callback EnterScreenCallback;
        Callback ExitScreenCallback;
    };

    // The last one created; null once it is destroyed.
    [[nodiscard]] static OnScreenIndicators* Instance() noexcept;

    // Registers the template when it is new, then adds the target with it.
    int AddTarget(engine::GameObject* target, const engine::TemplateRef& indicatorPrefab, bool forceShowOnScreen,
                  Callback enterScreenCallback, Callback exitScreenCallback);
    // The default template for an index beyond the list. Answers the record's position and id;
    // -1, logged, for a missing target or template or a negative index. A target added twice is
    // logged and gets two indicators.
    int AddTarget(engine::GameObject* target, bool forceShowOnScreen, int indicatorModelIndex,
                  Callback enterScreenCallback, Callback exitScreenCallback);
    // The first record of the target; nothing when there is none.
    void RemoveTarget(const engine::GameObject* target);
    void ClearAllTargets();
    void ToggleIndicator(int indicatorIndex, bool isActive);
    // -1 when no record has the id.
    [[nodiscard]] int GetIndicatorIndex(int uniqueID) const;
    void SetTargetCamera(engine::Camera* camera) noexcept { m_targetCamera = camera; }
    void Show() noexcept { m_showing = true; }
    void Hide() noexcept { m_showing = false; }
    void RegisterIndicatorObject(engine::TemplateRef indicatorTemplate);

    [[nodiscard]] const std::vector<OnScreenIndicatorTargetData>& TargetData() const noexcept { return m_targetData; }

    // Authored settings, read from the moment the component is created.
    void SetIndicatorModel(engine::TemplateRef model) { m_indicatorModel = std::move(model); }
    void SetRotate(bool rotate) noexcept { m_rotate = rotate; }
    void SetClearOnScreenExit(bool clear) noexcept { m_clearOnScreenExit = clear; }
    void SetProjectDirection(bool project) noexcept { m_projectDirection = project; }
    void SetScaleWithDistance(bool scale) noexcept { m_scaleWithDistance = scale; }
    void SetFramerateIndependent(bool independent) noexcept { m_framerateIndependent = independent; }
    void SetEdgeBuffer(float edgeBuffer) noexcept { m_edgeBuffer = edgeBuffer; }
    void SetProjectionStep(float step) noexcept { m_projectionStep = step; }
    void SetScaleRange(float minScale, float maxScale) noexcept {
        m_minScale = minScale;
        m_maxScale = maxScale;
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Places one record; callbacks due are appended to `due` instead of being run.
    void Place(OnScreenIndicatorTargetData& data, const engine::Camera& camera, std::vector<Callback>& due);
    // The point the indicator shows for an off-screen target: the target itself, or with
    // projection the first point along its forward direction that is on screen.
    [[nodiscard]] engine::Vector3 OffScreenPoint(OnScreenIndicatorTargetData& data, const engine::Camera& camera) const;
    // The screen point on the parent's rectangle, kept m_edgeBuffer from its edges, origin at its centre.
    [[nodiscard]] engine::Vector3 CanvasPoint(const engine::Vector3& screenPoint) const;
    void MoveIndicator(engine::GameObject& indicator, const engine::Vector3& canvasPoint, bool jump) const;
    // Its up direction towards the point, seen from the canvas centre.
    static void RotateIndicator(engine::GameObject& indicator, const engine::Vector3& canvasPoint);
    void ScaleIndicator(engine::GameObject& indicator, const engine::Vector3& screenPoint, bool jump) const;
    [[nodiscard]] engine::Vector2 PlacementArea() const;

    engine::TemplateRef m_indicatorModel;
    bool m_rotate = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    bool m_framerateIndependent = false;
    float m_edgeBuffer = 50.0f;
    float m_projectionStep = 1.0f;
    float m_maxScale = 2.0f;
    float m_minScale = 1.0f;
    float m_moveSpeedScaled = 0.0f;
    bool m_showing = true;
    std::vector<OnScreenIndicatorTargetData> m_targetData;
    std::vector<engine::TemplateRef> m_indicators;
    engine::Ref<engine::Camera> m_targetCamera;
};

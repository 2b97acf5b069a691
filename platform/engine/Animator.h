#pragma once
// Plays an AnimatorController on one layer (layer 0). Nothing is posed; what can be read is the
// current state, its normalised time and whether a cross-fade is running.
//
// Timing. An enabled animator on an active object advances once per frame, after Update and the
// routines (Engine::afterUpdate), by the frame's delta time (scaled or unscaled, as updateMode
// says) times its speed times the state's speed; a disabled one stands still and resumes where it
// was. Each update does one of two things:
//   - a request made since the last update (Play, a cross-fade, the default state of a newly
//     assigned controller) is applied: the state starts at the requested normalised time and is
//     not advanced in that update, so until then the state info still answers the old state;
//   - otherwise the current state (and the cross-fade, if one runs) advances, then the first
//     transition, in record order, whose exit time and conditions hold fires, consuming the
//     triggers it tests; its destination starts at 0. Transitions are not evaluated during a
//     cross-fade, and one from any state never fires into the state that is already current.
// normalizedTime is the time in the state over its clip length, and grows past 1 whether the state
// loops or not (the whole part counts the loops; a non-looping state stays at its end pose). A
// state of length 0 answers 1. An exit time below 1 on a looping state is reached in every loop.
// During a cross-fade of d seconds, IsInTransition answers true and the state info answers the
// source state; once d seconds have passed, the destination becomes current with the time it
// has played since the fade began. stateEntered is raised whenever a state becomes current.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the state's clip
    bool loop = false;

    // Whether the state is called `name`, by its short name or its full path.
    [[nodiscard]] bool IsName(std::string_view name) const noexcept;
};

class Animator final : public MonoBehaviour {
public:
    static constexpr std::string_view LAYER_NAME = "Base Layer";

    // FNV-1a of the name's bytes: stable across runs and builds.
    [[nodiscard]] static int StringToHash(std::string_view name) noexcept;

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const noexcept {
        return m_controller;
    }
    // Plays a copy of the controller taken now, from its default state at the next update, with
    // its parameters at their defaults. A controller with a problem is refused (logged) and the
    // animator keeps what it had; null stops the animator.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // By the hash of the short name or of the full path.
    [[nodiscard]] bool HasState(int layerIndex, int stateHash) const;
    [[nodiscard]] bool HasState(std::string_view stateName) const;

    // Requests for the next update; a later request replaces an earlier one, and applying one drops
    // the cross-fade in progress. An unknown state or layer, or a time that is not finite (or a
    // negative fade), is logged and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // The fade lasts that fraction of the current state's length; the new state starts at the
    // normalised time offset.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds);

    // An unknown parameter, or one of another type, is warned about once per name and ignored;
    // reading one answers false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    // An empty info (hashes 0) before the first state is entered.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    [[nodiscard]] bool IsInTransition(int layerIndex) const;

    [[nodiscard]] float speed() const noexcept { return m_speed; }
    void SetSpeed(float speed);
    [[nodiscard]] AnimatorUpdateMode updateMode() const noexcept { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) noexcept { m_updateMode = mode; }

    // The name of each state as it becomes current.
    [[nodiscard]] ZRCore::Event<const std::string&>& stateEntered() noexcept { return m_stateEntered; }

private:
    static constexpr int NO_STATE = -1;

    // A state of the controller (by index) and the seconds played in it.
    struct Playback {
        int state = NO_STATE;
        float time = 0.0f;
    };
    struct Fade {
        Playback next;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };
    struct Request {
        int state = NO_STATE;
        float normalizedTime = 0.0f;
        float fadeSeconds = 0.0f;
    };
    // Trigger values live in boolValue.
    struct ParameterValue {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Tick();
    void Advance(float deltaTime);
    void FireTransition();
    [[nodiscard]] bool CanFire(const AnimatorTransition& transition) const;
    [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
    [[nodiscard]] bool ExitTimeReached(float exitTime) const;
    void Begin(int state, float normalizedTime, float fadeSeconds);
    void Enter(Playback playback);
    void RaiseEntered();

    void Ask(std::string_view call, std::string_view stateName, int layer, float normalizedTime, float fadeSeconds);
    [[nodiscard]] bool IsLayer(std::string_view call, int layerIndex) const;
    [[nodiscard]] int StateIndex(std::string_view stateName) const;
    [[nodiscard]] const AnimatorState& StateAt(int index) const {
        return m_definition.states[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] float NormalizedTime(const Playback& playback) const;
    [[nodiscard]] std::optional<std::size_t> ParameterIndex(std::string_view parameterName) const;
    // The parameter of that name and type, warning once per name when there is none.
    [[nodiscard]] std::optional<std::size_t> TypedParameter(std::string_view parameterName,
                                                            AnimatorControllerParameterType type) const;

    std::shared_ptr<const AnimatorController> m_controller;
    AnimatorController m_definition;
    std::vector<ParameterValue> m_values;  // as m_definition.parameters
    Playback m_current;
    std::optional<Fade> m_fade;
    std::optional<Request> m_request;
    std::vector<std::string> m_entered;  // since the last raise of stateEntered
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    mutable std::set<std::string, std::less<>> m_warnedParameters;
    ZRCore::Event<const std::string&> m_stateEntered;
    ZRCore::Subscription m_afterUpdate;
};

}  // namespace engine

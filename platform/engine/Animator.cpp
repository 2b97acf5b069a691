/*
 * Runs a one-layer state machine over a private copy of the controller. Play and the cross-fades
 * store a single pending request, and the parameter setters store values; Tick, subscribed while
 * the animator is enabled, does the work. It either applies the request through Begin, or advances
 * playback and looks for a transition, and lastly raises the names that Enter gathered. States and
 * parameters are held as indices into m_definition, so assigning a controller must reset whatever
 * holds such an index.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

constexpr std::uint32_t FNV_OFFSET_BASIS = 2166136261u;
constexpr std::uint32_t FNV_PRIME = 16777619u;

// The running hash is a parameter so that hashing can be continued: Fnv1a("b", Fnv1a("a")) equals
// Fnv1a("ab"). The cast keeps bytes above 127 from being sign-extended into the upper bits, and
// the multiplication wraps modulo 2^32.
[[nodiscard]] constexpr std::uint32_t Fnv1a(std::string_view text, std::uint32_t hash = FNV_OFFSET_BASIS) noexcept {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= FNV_PRIME;
    }
    return hash;
}

// Hashing goes on from the layer's prefix, so this equals StringToHash("<layer>.<state>").
[[nodiscard]] int FullPathHash(std::string_view stateName) noexcept {
    constexpr std::uint32_t prefix = Fnv1a(".", Fnv1a(Animator::LAYER_NAME));
    return static_cast<int>(Fnv1a(stateName, prefix));
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const noexcept {
    // One hash is tested against both fields, so "Run" and "Base Layer.Run" both match the state
    // "Run".
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) noexcept { return static_cast<int>(Fnv1a(name)); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) {
        if (const auto problem = controller->Problem()) {
            Debug::LogError(
                fmt::format("Animator on '{}': controller '{}' is refused because {}; the animator keeps "
                            "what it had.",
                            name(), controller->name, *problem));
            return;
        }
    }
    // The copy keeps indices valid whatever happens to the shared object. Null gives an empty
    // definition without states, which is why m_current must go back to NO_STATE below.
    m_definition = controller ? *controller : AnimatorController{};
    m_controller = std::move(controller);
    m_values.clear();
    // Values are built in parameter order because one index serves both lists. A trigger starts
    // unset even if its record has defaultBool true.
    for (const auto& parameter : m_definition.parameters)
        m_values.push_back(
            {parameter.defaultFloat, parameter.defaultInt, parameter.type == Type::Bool && parameter.defaultBool});
    m_warnedParameters.clear();
    m_current = {};
    // A fade or request left from before would index into the states of the replaced definition.
    m_fade.reset();
    m_request.reset();
    if (m_controller) {
        // An empty default name selects the first state. It is only requested here, so the state
        // info stays empty until the next Tick.
        const int entry = m_definition.defaultState.empty() ? 0 : StateIndex(m_definition.defaultState);
        m_request = Request{entry, 0.0f, 0.0f};
    }
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    // Another layer simply answers false here, without the error that IsLayer logs.
    return layerIndex == 0 &&
           std::any_of(m_definition.states.begin(), m_definition.states.end(), [stateHash](const AnimatorState& state) {
               return StringToHash(state.name) == stateHash || FullPathHash(state.name) == stateHash;
           });
}

bool Animator::HasState(std::string_view stateName) const { return StateIndex(stateName) != NO_STATE; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Ask("Play", stateName, layer, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    // Turns the fraction into seconds: 0.25 of a 2 s state is a 0.5 s fade. With no current state
    // the length counts as 0, so the new state is entered without a fade.
    const float sourceLength = m_current.state == NO_STATE ? 0.0f : StateAt(m_current.state).length;
    Ask("CrossFade", stateName, layer, normalizedTimeOffset, normalizedTransitionDuration * sourceLength);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds) {
    Ask("CrossFadeInFixedTime", stateName, -1, 0.0f, seconds);
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is a latch: setting it twice before a transition consumes it has the effect of
    // setting it once.
    if (const auto index = TypedParameter(name, Type::Trigger)) m_values[*index].boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto index = TypedParameter(name, Type::Trigger)) m_values[*index].boolValue = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto index = TypedParameter(name, Type::Bool)) m_values[*index].boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto index = TypedParameter(name, Type::Bool);
    return index && m_values[*index].boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = TypedParameter(name, Type::Float)) m_values[*index].floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = TypedParameter(name, Type::Float);
    return index ? m_values[*index].floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto index = TypedParameter(name, Type::Int)) m_values[*index].intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto index = TypedParameter(name, Type::Int);
    return index ? m_values[*index].intValue : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // Unlike in Play, -1 is not accepted as a layer here; it is logged and answered with an empty
    // info.
    if (!IsLayer("GetCurrentAnimatorStateInfo", layerIndex) || m_current.state == NO_STATE) return {};
    const AnimatorState& state = StateAt(m_current.state);
    return {FullPathHash(state.name), StringToHash(state.name), NormalizedTime(m_current), state.length, state.loop};
}

bool Animator::IsInTransition(int layerIndex) const { return IsLayer("IsInTransition", layerIndex) && m_fade; }

void Animator::SetSpeed(float speed) {
    // Negative speeds pass and run time backwards. A NaN or infinity would stay in the accumulated
    // playback time even after the speed was corrected.
    if (!std::isfinite(speed)) {
        Debug::LogError(
            fmt::format("Animator on '{}': the speed must be finite, not {}; it stays {}.", name(), speed, m_speed));
        return;
    }
    m_speed = speed;
}

void Animator::OnEnable() {
    // The callback captures this, so the subscription must not outlive the animator. OnDisable
    // drops it and leaves the playback members untouched.
    m_afterUpdate = Engine::afterUpdate().Subscribe([this] { Tick(); });
}

void Animator::OnDisable() { m_afterUpdate.Reset(); }

void Animator::Tick() {
    if (m_request) {
        const Request request = *m_request;
        // Cleared before handlers run in RaiseEntered, so a Play made from a stateEntered handler
        // survives as the request for the next update.
        m_request.reset();
        Begin(request.state, request.normalizedTime, request.fadeSeconds);
    } else if (m_current.state != NO_STATE) {
        const bool unscaled = m_updateMode == AnimatorUpdateMode::UnscaledTime;
        Advance((unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * m_speed);
        // Tested after Advance, so when a fade ends in this update, transitions out of the new
        // state are tried at once.
        if (!m_fade) FireTransition();
    }
    // Raised last, when no reference into the definition is in use, so a handler may even assign
    // another controller.
    RaiseEntered();
}

void Animator::Advance(float deltaTime) {
    m_current.time += deltaTime * StateAt(m_current.state).speed;
    if (!m_fade) return;
    m_fade->next.time += deltaTime * StateAt(m_fade->next.state).speed;
    // A fade runs its course in animator time, whichever way the states play.
    m_fade->elapsed += std::abs(deltaTime);
    // The destination keeps its full time, overshoot included. At speed 1 with 0.2 s frames, a 0.5
    // s fade ends on the third frame with 0.6 s played in the destination.
    if (m_fade->elapsed >= m_fade->duration) {
        Enter(m_fade->next);
        m_fade.reset();
    }
}

void Animator::FireTransition() {
    const auto& transitions = m_definition.transitions;
    const auto fired = std::find_if(transitions.begin(), transitions.end(),
                                    [this](const AnimatorTransition& transition) { return CanFire(transition); });
    if (fired == transitions.end()) return;
    // Triggers are cleared only once a transition fires, so one set before the exit time is
    // reached stays set and waits. Bools and numbers keep their values.
    for (const auto& condition : fired->conditions) {
        const std::size_t index = *ParameterIndex(condition.parameter);
        if (m_definition.parameters[index].type == Type::Trigger) m_values[index].boolValue = false;
    }
    Begin(StateIndex(fired->to), 0.0f, fired->duration);
}

bool Animator::CanFire(const AnimatorTransition& transition) const {
    const std::string& current = StateAt(m_current.state).name;
    // An empty source means any state, and then the destination must differ from the current one.
    // A named source must be the current state, and such a transition may lead back to itself.
    if (transition.from.empty() ? transition.to == current : transition.from != current) return false;
    if (transition.hasExitTime && !ExitTimeReached(transition.exitTime)) return false;
    // With no conditions all_of is true, so the exit time alone decides, or nothing does if there
    // is none.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    // The controller was checked on assignment: the parameter exists and fits the mode.
    const std::size_t index = *ParameterIndex(condition.parameter);
    const ParameterValue& value = m_values[index];
    // Ints are compared as floats, which is exact up to 16777216 in magnitude. If and IfNot read
    // boolValue and ignore this number.
    const float number =
        m_definition.parameters[index].type == Type::Int ? static_cast<float>(value.intValue) : value.floatValue;
    switch (condition.mode) {
        case Mode::If:
            return value.boolValue;
        case Mode::IfNot:
            return !value.boolValue;
        case Mode::Greater:
            return number > condition.threshold;
        case Mode::Less:
            return number < condition.threshold;
        case Mode::Equals:
            return number == condition.threshold;
        case Mode::NotEqual:
            return number != condition.threshold;
    }
    return false;
}

bool Animator::ExitTimeReached(float exitTime) const {
    const AnimatorState& state = StateAt(m_current.state);
    const float normalized = NormalizedTime(m_current);
    // For an exit time of 0.75, a normalised time of 2.8 counts as 0.8 and passes, while 2.5
    // counts as 0.5 and does not. Rounding down rather than towards zero keeps the fraction
    // positive in backward play: -0.25 counts as 0.75. Exit times of 1 or more are compared with
    // the total time instead.
    if (state.loop && state.length > 0.0f && exitTime < 1.0f) return normalized - std::floor(normalized) >= exitTime;
    return normalized >= exitTime;
}

void Animator::Begin(int state, float normalizedTime, float fadeSeconds) {
    // Playback holds seconds: starting at 0.5 in a 4 s state gives 2 s.
    const Playback start{state, normalizedTime * StateAt(state).length};
    m_fade.reset();
    // When a fade starts, m_current stays the source and keeps playing; Enter replaces it when the
    // fade ends. Without a fade time or a source state, the new state is entered directly.
    if (fadeSeconds > 0.0f && m_current.state != NO_STATE)
        m_fade = Fade{start, fadeSeconds};
    else
        Enter(start);
}

void Animator::Enter(Playback playback) {
    m_current = playback;
    // The name is copied rather than the index, since a handler may replace the controller before
    // the remaining names are raised.
    m_entered.push_back(StateAt(playback.state).name);
}

// The names are moved out before the first handler runs, which leaves m_entered empty for the next
// update.
void Animator::RaiseEntered() {
    // A throwing handler is this component's fault: logged, and the other animators still run.
    for (const std::string& state : std::exchange(m_entered, {}))
        Guarded(name(), "stateEntered", [&] { m_stateEntered.Invoke(state); });
}

void Animator::Ask(std::string_view call, std::string_view stateName, int layer, float normalizedTime,
                   float fadeSeconds) {
    // The checks all come before m_request is assigned, so a refused call leaves an earlier
    // pending request in force. A layer of -1 is let through and means layer 0.
    if (layer != -1 && !IsLayer(call, layer)) return;
    // The finite checks are needed beside the sign check, because NaN < 0 is false.
    if (!std::isfinite(normalizedTime) || !std::isfinite(fadeSeconds) || fadeSeconds < 0.0f) {
        Debug::LogError(
            fmt::format("Animator.{}: the times must be finite and the fade not negative (on '{}'); "
                        "nothing changes.",
                        call, name()));
        return;
    }
    const int state = StateIndex(stateName);
    if (state == NO_STATE) {
        Debug::LogWarning(fmt::format("Animator.{}: no state '{}' on '{}'; nothing changes.", call, stateName, name()));
        return;
    }
    m_request = Request{state, normalizedTime, fadeSeconds};
}

bool Animator::IsLayer(std::string_view call, int layerIndex) const {
    if (layerIndex == 0) return true;
    Debug::LogError(
        fmt::format("Animator.{}: no layer {} on '{}' (an animator has layer 0 only).", call, layerIndex, name()));
    return false;
}

int Animator::StateIndex(std::string_view stateName) const {
    const AnimatorState* state = m_definition.FindState(stateName);
    // The subtraction relies on FindState returning a pointer into m_definition.states.
    return state ? static_cast<int>(state - m_definition.states.data()) : NO_STATE;
}

float Animator::NormalizedTime(const Playback& playback) const {
    const float length = StateAt(playback.state).length;
    // Avoids dividing by zero. Answering 1 means that exit times up to 1 are reached at once in a
    // state of length 0.
    return length > 0.0f ? playback.time / length : 1.0f;
}

std::optional<std::size_t> Animator::ParameterIndex(std::string_view parameterName) const {
    const AnimatorControllerParameter* parameter = m_definition.FindParameter(parameterName);
    if (!parameter) return std::nullopt;
    // The same index is valid in m_values, which is built in this order.
    return static_cast<std::size_t>(parameter - m_definition.parameters.data());
}

std::optional<std::size_t> Animator::TypedParameter(std::string_view parameterName, Type type) const {
    const auto index = ParameterIndex(parameterName);
    if (index && m_definition.parameters[*index].type == type) return index;
    // The set is keyed by name alone, so a name already warned about as a Bool is not reported
    // again as a Float. It is mutable so that the const getters can warn too, and a new controller
    // clears it.
    if (m_warnedParameters.find(parameterName) == m_warnedParameters.end()) {
        m_warnedParameters.emplace(parameterName);
        Debug::LogWarning(fmt::format("Animator on '{}': no {} parameter '{}'; the call is ignored.", name(),
                                      ToString(type), parameterName));
    }
    return std::nullopt;
}

}  // namespace engine

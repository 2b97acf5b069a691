#pragma once
// An animator controller as data: one layer of states, the parameters that drive it and the
// transitions between its states. Loaded like any record (Resources::Load<AnimatorController>)
// and played by an Animator. Enums are written as their numbers, as every record's are.
//
//     {"defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Wave", "length": 0.5}],
//      "parameters": [{"name": "Greet", "type": 3}],
//      "transitions": [{"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Greet"}]},
//                      {"from": "Wave", "to": "Idle", "hasExitTime": true, "duration": 0.25}]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/records/Reflection.h"

namespace engine {

// A state plays one clip, of which only the length matters here.
struct AnimatorState {
    std::string name;
    float length = 0.0f;  // seconds; 0 for a state without a clip
    bool loop = false;
    float speed = 1.0f;  // multiplies the animator's own speed
    ZR_FIELDS(name, length, loop, speed)
};

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
[[nodiscard]] const char* ToString(AnimatorControllerParameterType type) noexcept;

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // Bool only: a trigger always starts unset
    ZR_FIELDS(name, type, defaultFloat, defaultInt, defaultBool)
};

// If and IfNot test a bool (a trigger takes If only); Greater and Less a float or an int; Equals
// and NotEqual an int.
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    ZR_FIELDS(parameter, mode, threshold)
};

// Fires when all its conditions hold and, with an exit time, once the source state's normalised
// time has reached it.
struct AnimatorTransition {
    std::string from;  // empty: from any state other than the destination
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float duration = 0.0f;  // seconds of cross-fade; 0 switches at once
    ZR_FIELDS(from, to, conditions, hasExitTime, exitTime, duration)
};

struct AnimatorController {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    [[nodiscard]] const AnimatorState* FindState(std::string_view stateName) const noexcept;
    [[nodiscard]] const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const noexcept;
    // What makes the controller unplayable (a name that is missing, repeated or unknown, a number
    // out of range, a condition that does not fit its parameter), or nothing.
    [[nodiscard]] std::optional<std::string> Problem() const;

    ZR_FIELDS(name, defaultState, states, parameters, transitions)
};

}  // namespace engine

#include "platform/engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

[[nodiscard]] bool Fits(Mode mode, Type type) noexcept {
    switch (type) {
        case Type::Float:
            return mode == Mode::Greater || mode == Mode::Less;
        case Type::Int:
            return mode == Mode::Greater || mode == Mode::Less || mode == Mode::Equals || mode == Mode::NotEqual;
        case Type::Bool:
            return mode == Mode::If || mode == Mode::IfNot;
        case Type::Trigger:
            return mode == Mode::If;
    }
    return false;
}

[[nodiscard]] bool NonNegative(float value) noexcept { return std::isfinite(value) && value >= 0.0f; }

// The first name that is empty or repeated, described with what `kind` names.
template <typename Item>
[[nodiscard]] std::optional<std::string> NamingProblem(const std::vector<Item>& items, std::string_view kind) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name.empty()) return fmt::format("{} {} has no name", kind, i);
        if (!seen.insert(items[i].name).second) return fmt::format("{} '{}' is listed twice", kind, items[i].name);
    }
    return std::nullopt;
}

template <typename Item>
[[nodiscard]] const Item* FindByName(const std::vector<Item>& items, std::string_view name) noexcept {
    const auto found = std::find_if(items.begin(), items.end(), [name](const Item& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const char* ToString(AnimatorControllerParameterType type) noexcept {
    switch (type) {
        case Type::Float:
            return "Float";
        case Type::Int:
            return "Int";
        case Type::Bool:
            return "Bool";
        case Type::Trigger:
            return "Trigger";
    }
    return "unknown";
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const noexcept {
    return FindByName(states, stateName);
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const noexcept {
    return FindByName(parameters, parameterName);
}

std::optional<std::string> AnimatorController::Problem() const {
    if (states.empty()) return "it has no states";
    if (auto problem = NamingProblem(states, "state")) return problem;
    for (const auto& state : states) {
        if (!NonNegative(state.length))
            return fmt::format("state '{}' needs a length of 0 seconds or more, not {}", state.name, state.length);
        if (!std::isfinite(state.speed))
            return fmt::format("state '{}' needs a finite speed, not {}", state.name, state.speed);
    }
    if (!defaultState.empty() && !FindState(defaultState))
        return fmt::format("the default state '{}' is not one of its states", defaultState);

    if (auto problem = NamingProblem(parameters, "parameter")) return problem;
    for (const auto& parameter : parameters) {
        if (static_cast<int>(parameter.type) < 0 || parameter.type > Type::Trigger)
            return fmt::format("parameter '{}' has the unknown type {}", parameter.name,
                               static_cast<int>(parameter.type));
        if (!std::isfinite(parameter.defaultFloat))
            return fmt::format("parameter '{}' needs a finite default, not {}", parameter.name, parameter.defaultFloat);
    }

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const auto& transition = transitions[i];
        const std::string where = fmt::format("transition {} ({} -> {})", i,
                                              transition.from.empty() ? "any state" : transition.from, transition.to);
        if (!transition.from.empty() && !FindState(transition.from))
            return where + ": its source is not one of the states";
        if (!FindState(transition.to)) return where + ": its destination is not one of the states";
        if (!transition.hasExitTime && transition.conditions.empty())
            return where + ": it needs an exit time or a condition, or it would fire at every update";
        if (!NonNegative(transition.exitTime))
            return fmt::format("{}: the exit time must be 0 or more, not {}", where, transition.exitTime);
        if (!NonNegative(transition.duration))
            return fmt::format("{}: the duration must be 0 seconds or more, not {}", where, transition.duration);
        for (const auto& condition : transition.conditions) {
            const auto* parameter = FindParameter(condition.parameter);
            if (!parameter) return fmt::format("{}: no parameter '{}'", where, condition.parameter);
            if (!Fits(condition.mode, parameter->type))
                return fmt::format("{}: condition mode {} does not test the {} parameter '{}'", where,
                                   static_cast<int>(condition.mode), ToString(parameter->type), parameter->name);
            if (!std::isfinite(condition.threshold))
                return fmt::format("{}: the threshold for '{}' must be finite", where, parameter->name);
        }
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Describes one use of a control as system, action and value. The constructor that takes the enum
 * converts its action with ActionName and delegates to the one that takes a text, which alone
 * fills the event. Both forms thus set the same parameters, and the text form also admits actions
 * that the enum does not list.
 */
#include "sdk/analytics/Events/PlayerInteractionSchema.h"

#include <array>
#include <string_view>

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

// NAMES must keep the order of InteractionAction: CLICK is 8 and gives "CLICK". A number outside
// the enum becomes its own text, 20 giving "20".
std::string PlayerInteractionSchema::ActionName(InteractionAction action) {
    static constexpr std::array<std::string_view, 11> NAMES{"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE",
                                                            "ACCEPT",  "DECLINE", "CORRECT", "WRONG",
                                                            "CLICK",   "EXIT",    "NONE"};
    const auto index = static_cast<std::size_t>(action);
    return index < NAMES.size() ? std::string(NAMES[index]) : std::to_string(static_cast<int>(action));
}

PlayerInteractionSchema::PlayerInteractionSchema(const std::string& systemInteractedWith, InteractionAction action,
                                                 int value)
    : PlayerInteractionSchema(systemInteractedWith, ActionName(action), value) {}

PlayerInteractionSchema::PlayerInteractionSchema(const std::string& systemInteractedWith, const std::string& action,
                                                 int value) {
    m_eventName = "player_interaction";
    SetDictValue<P::AppActionContext>(systemInteractedWith);
    SetDictValue<P::AppActionType>(action);
    SetDictValue<P::AppActionValue>(value);
}

}  // namespace ZRAnalytics::Analytics

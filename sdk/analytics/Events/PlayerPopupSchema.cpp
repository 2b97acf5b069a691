/*
 * Keeps a pop-up's details in the inherited dictionary instead of in members, so the join key and
 * HasSetCloseType read back what the setters stored.
 */
#include "sdk/analytics/Events/PlayerPopupSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

PlayerPopupSchema::PlayerPopupSchema() { m_eventName = "player_popup"; }

PlayerPopupSchema::PlayerPopupSchema(const std::string& popupType) : PlayerPopupSchema() { SetPopupType(popupType); }

// Read anew at each call, so a later SetPopupType can change the key.
std::string PlayerPopupSchema::GetUniqueKeyForJoin() const { return GetDictValue<P::AppActionType, std::string>(); }

void PlayerPopupSchema::SetPopupType(const std::string& popupType) { SetDictValue<P::AppActionType>(popupType); }

void PlayerPopupSchema::SetCloseType(const std::string& closeType) { SetDictValue<P::AppActionContext>(closeType); }

// An empty close type counts as none, so setting one on a new pop-up leaves this false.
bool PlayerPopupSchema::HasSetCloseType() const { return !GetDictValue<P::AppActionContext, std::string>().empty(); }

void PlayerPopupSchema::SetValue(int value) { SetDictValue<P::AppActionValue>(value); }

void PlayerPopupSchema::SetAppActionID(const std::string& actionId) { SetDictValue<P::AppActionID>(actionId); }

}  // namespace ZRAnalytics::Analytics

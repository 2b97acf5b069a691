/*
 * Swaps the body text when both an override and a bound label exist.
 */
#include "sdk/core/UI/PopUpInfo.h"

#include <string>

namespace ZRCore::UI {

void PopUpInfo::Init(std::string_view bodyTextOverride) {
    if (!bodyTextOverride.empty() && m_bodyText) m_bodyText->SetText(std::string(bodyTextOverride));
}

}  // namespace ZRCore::UI

/*
 * Looks the localisation service up on each call, so texts read after it starts are localised
 * without any re-registration.
 */
#include "sdk/services/UserInterface/LocalisedText.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"

namespace ZRUserInterface {

std::string LocalisedText::Get(std::string_view key) {
    const auto* localisation = ZRCore::Umbrella::Localisation();
    return localisation ? localisation->GetLocalisedString(std::string(key)) : std::string(key);
}

}  // namespace ZRUserInterface

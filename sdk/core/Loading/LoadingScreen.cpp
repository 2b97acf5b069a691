#include "sdk/core/Loading/LoadingScreen.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"

namespace ZRCore::Loading {

void LoadingScreen::Start() {
    const auto* localisation = Umbrella::Localisation();
    if (m_loadingText && localisation) m_loadingText->SetText(localisation->GetLocalisedString(LOADING_TEXT_KEY));
}

}  // namespace ZRCore::Loading

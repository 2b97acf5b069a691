/*
 * Ties the splash's life to the level-generated event: Awake subscribes and makes the canvas group
 * opaque, Start fills in the text, and the event destroys the object.
 */
#include "kit/Widgets/FakeSplashScreen.h"

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Loading/LoadingScreen.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameplay {

void FakeSplashScreen::Awake() {
    m_levelGenerated =
        ZRGameCore::Events::GameCoreEvents::LevelGeneratedEvent().Subscribe([this] { Destroy(gameObject()); });
    m_canvasGroup->SetAlpha(1.0f);
}

void FakeSplashScreen::Start() {
    const ZRCore::Umbrella::LocalisationAccess* localisation = ZRCore::Umbrella::Localisation();
    // Without the service the text stays as the scene set it, and the event still removes the
    // splash.
    if (!localisation) {
        ZRCore::Debugging::Debugger::Warning("FakeSplashScreen - no localisation service for its loading text",
                                             SharedSystems::LOADING, this);
        return;
    }
    m_loadingText->SetText(localisation->GetLocalisedString(ZRCore::Loading::LoadingScreen::LOADING_TEXT_KEY));
}

// The handler captures this, so the subscription must not outlive the component.
void FakeSplashScreen::OnDestroy() { m_levelGenerated.Reset(); }

}  // namespace ZRGameplay

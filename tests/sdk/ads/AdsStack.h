#pragma once
// The ads as the game meets them after start-up: the ads manager with the program's mediation
// provider over the scripted mediation stand-in, an ads interface holding the shipped overlay and
// pop-up templates, published in the facade (header-only: only the SDK's and the game's test
// programs link the ads). It needs a running engine and published core settings, whose provider
// lists it points at the mediation provider; the core UI with a gameplay canvas shows the overlays.
// Every test gets a fresh stand-in, since each runs in its own process.

#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/AdOverlayTemplates.h"
#include "sdk/ads/providers/AdsProviderIS.h"
#include "sdk/ads/providers/AdsProviderRegistry.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseGameSettings.h"

namespace zrtest {

class AdsStack {
public:
    // Ads answer in the frame after they are asked; the manager's systems start once the frames of
    // Start have run.
    explicit AdsStack(ZRFirebase::FirebaseGameSettings& coreSettings) {
        const std::string provider(ZRAds::Ads::AdsProviderIS::PROVIDER_NAME);
        coreSettings.OverrideValues(R"({"ads": {"placementProviderWaterfall": {"interstitial": [")" + provider +
                                    R"("], "reward": [")" + provider + R"("], "banner": [")" + provider + R"("]}}})");
        vendors::mediation::FullScreenScript quick;
        quick.loadDelayFrames = 0;
        quick.showDelayFrames = 0;
        quick.closeDelayFrames = 0;
        vendors::mediation::MediationSdk::SetInterstitialScript(quick);
        vendors::mediation::MediationSdk::SetRewardedVideoScript(quick);
        ZRAds::Ads::AdsProviderRegistry::RegisterProjectProviders();
        ZRAds::UI::AdOverlayTemplates::Register();

        using ZRAds::Interface::AdsInterface;
        m_interface = engine::GameObject::Create("AdsInterface")->AddComponent<AdsInterface>();
        m_interface->SetRewardAdBlocker(Load(AdsInterface::REWARD_AD_BLOCKER));
        m_interface->SetClearAdOverlay(Load(AdsInterface::CLEAR_AD_OVERLAY));
        m_interface->SetBannerBackground(Load(AdsInterface::BANNER_BACKGROUND));
        m_interface->SetAdBreakPopup(Load(AdsInterface::AD_BREAK_POPUP));
        m_manager = engine::GameObject::Create("AdsManager")->AddComponent<ZRAds::Ads::AdsManager>();
        m_manager->Initialise(m_interface);
        ZRCore::Umbrella::InitialiseAdsUmbrella(m_manager);
    }

    // Loading completes: the systems take their providers, the mediation SDK initialises and the
    // first ads load.
    void Start() const {
        ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
        engine::Engine::RunFrames(START_FRAMES);
    }

    [[nodiscard]] ZRAds::Ads::AdsManager& Manager() const noexcept { return *m_manager; }
    [[nodiscard]] ZRAds::Interface::AdsInterface& Interface() const noexcept { return *m_interface; }

    static constexpr int START_FRAMES = 5;

private:
    [[nodiscard]] static engine::TemplateRef Load(std::string_view path) {
        return engine::Resources::Load<engine::Template>(path);
    }

    ZRAds::Interface::AdsInterface* m_interface = nullptr;
    ZRAds::Ads::AdsManager* m_manager = nullptr;
};

}  // namespace zrtest

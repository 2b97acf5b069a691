#pragma once
// Fixture for the ad systems: the player services (save data, usage statistics, the core UI with a
// gameplay canvas, the core settings) and an ads interface holding the shipped overlay templates.

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/AdOverlayTemplates.h"
#include "tests/sdk/ads/ScriptedAdsProvider.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace zrtest {

class AdSystemTestBase : public PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        ZRAds::UI::AdOverlayTemplates::Register();
        using ZRAds::Interface::AdsInterface;
        m_ads = engine::GameObject::Create("AdsInterface")->AddComponent<AdsInterface>();
        m_ads->SetRewardAdBlocker(engine::Resources::Load<engine::Template>(AdsInterface::REWARD_AD_BLOCKER));
        m_ads->SetBannerBackground(engine::Resources::Load<engine::Template>(AdsInterface::BANNER_BACKGROUND));
        m_ads->SetClearAdOverlay(engine::Resources::Load<engine::Template>(AdsInterface::CLEAR_AD_OVERLAY));
    }

    ZRAds::Interface::AdsInterface* m_ads = nullptr;
    ScriptedAdsProvider m_provider;
};

}  // namespace zrtest

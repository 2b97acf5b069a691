#pragma once
// The player services with the whole ads stack over the mediation stand-in, a bank paying in
// "coin", and show rules that let the test's locations show at once: "open" straight away, "break"
// behind the ad-break pop-up.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Interface/GameCoreInterface.h"
#include "tests/sdk/ads/AdsStack.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace zrtest {

class AdsStackFixture : public PlayerServicesFixture {
protected:
    static constexpr const char* CURRENCY = "coin";

    void SetUp() override {
        PlayerServicesFixture::SetUp();
        CoreSettings().OverrideValues(R"({"ads": {
            "interstitial": {"startDelay": 0, "startDelayFirst": 0, "globalCooldown": 0,
                "locations": [{"location": "open", "canShow": true},
                              {"location": "break", "canShow": true, "enableAdBreakPopup": true}]},
            "rewardAds": {"interstitialCoolDown": 0}}})");
        m_stack.emplace(CoreSettings());
        auto* gameCore = engine::GameObject::Create("GameCore")->AddComponent<ZRGameCore::Interface::GameCoreInterface>();
        gameCore->SetGameRewardCurrencyID(CURRENCY);
        m_bank.InitialiseBank(gameCore);
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(nullptr, &m_bank);
        m_stack->Start();
    }

    // An interstitial request through the facade, counted in m_interstitialsFinished.
    void RequestInterstitial(const std::string& location) {
        Advance(1);  // cooldowns of 0 ms must be strictly passed
        ZRCore::Umbrella::Ads()->ShowInterstitialAd(location, [this] { ++m_interstitialsFinished; });
    }
    [[nodiscard]] std::int64_t Balance() const { return m_bank.FetchCurrentMoney(CURRENCY); }

    std::optional<AdsStack> m_stack;
    ZRGameCore::Bank::LocalBank m_bank;
    int m_interstitialsFinished = 0;
};

}  // namespace zrtest

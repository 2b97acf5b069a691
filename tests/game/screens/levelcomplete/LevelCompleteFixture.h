#pragma once
// The game flow (GameFlowFixture) with what the end of a level pays through: a bank that records
// each payment, texts for the reward buttons, the backend's earnings and reward-button settings of
// the test's own, and a gameplay canvas for the screens and pop-ups.

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace zrtest {

// Keeps one balance and every earning with its context and reward type.
class RecordingBank final : public ZRGameCore::Bank::BaseBank {
public:
    struct Entry {
        std::int64_t money = 0;
        std::string context;
        std::string rewardType;
        bool operator==(const Entry&) const = default;
    };

    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string&) override {
        entries.push_back({money, context, rewardType});
        m_balance += money;
    }
    void OverrideMoney(std::int64_t money, const std::string&) override { m_balance = money; }
    bool Purchase(std::int64_t cost, const std::string&, const std::string&) override {
        if (cost > m_balance) return false;
        m_balance -= cost;
        return true;
    }
    [[nodiscard]] std::int64_t FetchCurrentMoney(const std::string&) const override { return m_balance; }

    std::vector<Entry> entries;

private:
    std::int64_t m_balance = 0;
};

class LevelCompleteFixture : public PatrolProgressFixture {
protected:
    // Level 1 pays 200, doubled to 400; the triple after two passed-over doubles; the double shows
    // after 1 s and the collect after 2 s.
    static constexpr const char* EARNINGS = R"("earningsSettings": {"baseEarnings": 100, "earningsModifier": 50.0},
        "youEarnedVideoRewardButtons": {"adLocationDouble": "reward_double", "adLocationTriple": "reward_triple",
            "earningsType": "level", "ignoreDoubleTargetShowTriple": 2, "collectButtonDelayTime": 2000,
            "doubleTripleButtonDelayTime": 1000, "resetDoubleIgnoreCount": false})";

    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"Generic": {"CollectButton": "Collect {0}",
                           "DoubleButton": "Double {0}", "TripleButton": "Triple {0}"}, "Default": {"PlayerName": "You"}}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }

    ZRGameCore::Bank::BaseBank* MakeBank() override { return &m_bank; }

    // Copies shipped resources ("Animators/PopUp.json") into the test's folder.
    void CopyShipped(std::initializer_list<std::string_view> paths) const {
        for (const std::string_view path : paths) {
            std::ifstream shipped(engine::Resources::ShippedAssets() / "Resources" / path);
            std::stringstream content;
            content << shipped.rdbuf();
            m_assets.Write(path, content.str());
        }
    }

    // Clicks the top-most interactable button whose path ends so; false when there is none.
    static bool Press(std::string_view pathEnd) {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.interactable && button.path.ends_with(pathEnd)) return engine::ui::Inspector::Click(button.path);
        return false;
    }
    // The label of the shown button whose path ends so; empty when none shows.
    static std::string Label(std::string_view pathEnd) {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.path.ends_with(pathEnd)) return button.label;
        return {};
    }

    RecordingBank m_bank;
    ZRLocalisation::Localisation::TextManager m_textManager;
};

}  // namespace zrtest

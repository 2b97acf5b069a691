#pragma once
// The earnings needle's last offer: the centre multiplier once more for a reward video before the
// player misses out. It shows its own dial of the multipliers, the multiplied amount on the claim
// button and the plain amount on the miss-out button, which appears after a delay of real time.
// Its buttons run the needle's actions; the template's buttons also close it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/core/UI/PopUpBase.h"

namespace engine::ui {
class Button;
}
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class QuickTimeEventRewardPopup : public ZRCore::UI::PopUpBase {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;
    using Callback = std::function<void()>;

    static constexpr std::string_view PATH = "Prefabs/Popups/PopUpQTEReward";
    static constexpr std::string_view LOCALISATION_QTE_POP_UP_KEY = "QteRewardPopUp.Body";

    struct Parts {
        std::vector<UITextWrapper*> spinnerText;
        UITextWrapper* claimButtonText = nullptr;
        UITextWrapper* missOutButtonText = nullptr;
        UITextWrapper* bodyText = nullptr;
        // A localisation key used as the format of the dial labels; empty shows the plain number.
        std::string textFormat;
    };

    // Template data.
    void SetParts(const Parts& parts);
    // The miss-out button's object is hidden until the delay of Config has passed.
    void SetButtons(engine::ui::Button& claim, engine::ui::Button& missOut);

    // The claim shows earning x multiplier, the miss-out the earning; delay is in seconds.
    void Config(std::int64_t earning, int multiplier, const std::vector<int>& multipliers, float delay,
                Callback claimedClicked, Callback missOutClicked);

    void OnClaimPressed();
    void OnMissOutPressed();

private:
    engine::Routine ShowMissOutAfter(float delay);

    std::vector<engine::Ref<UITextWrapper>> m_spinnerText;
    engine::Ref<UITextWrapper> m_claimButtonText;
    engine::Ref<UITextWrapper> m_missOutButtonText;
    engine::Ref<UITextWrapper> m_bodyText;
    engine::Ref<engine::GameObject> m_missOutButton;
    std::string m_textFormat;
    Callback m_claimedClicked;
    Callback m_missOutClicked;
};

#pragma once

// The template of the needle's reward pop-up (QuickTimeEventRewardPopup::PATH), registered with
// the engine: a panel over the pop-ups' dimmed backdrop with a dial of five multiplier labels, the
// body text, the claim button and the miss-out button, hidden until the pop-up shows it. Either
// button closes the pop-up after its action.
class QuickTimeEventRewardPopupTemplate {
public:
    static constexpr int DIAL_LABELS = 5;
    static constexpr const char* MULT_FORMAT_KEY = "EarningsQTE.MultFormat";

    QuickTimeEventRewardPopupTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};

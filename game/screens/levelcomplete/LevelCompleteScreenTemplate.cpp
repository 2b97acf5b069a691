/*
 * Builds the object tree of the level-complete screen in code and registers the builder under that
 * screen's directory name. BuildScreen adds the screen component first, since the helpers bind
 * button presses to it, and then creates the groups one after another. Each helper returns the
 * component or object that the screen needs, and the pointers gather in one Parts value that is
 * handed over at the end. Both reward offers and the effects are left hidden, and the screen's
 * Start shows the offer that the tuning selects.
 */
#include "game/screens/levelcomplete/LevelCompleteScreenTemplate.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/levelcomplete/EarningsQTE.h"
#include "game/screens/levelcomplete/LevelCompleteScreen.h"
#include "game/screens/levelcomplete/PrizeBoxKeyWidget.h"
#include "game/screens/levelcomplete/ThemeProgressBar.h"
#include "game/screens/levelcomplete/VideoEarningsButtons.h"
#include "generated/LocalisationKeys.h"
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;
using Keys = LocalisationKeys;

// Five labels make four gaps over the 140 degree swing, so they stand 35 degrees apart. The
// spacing divides by the count less one, so the dial needs at least two labels.
constexpr int DIAL_LABELS = 5;
// Units from the needle's pivot to its tip and to the dial's labels.
constexpr float DIAL_RADIUS = 100.0f;

Parts::UITextWrapper& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                              const engine::Vector2& anchorMax) {
    return Parts::AddLabel(Parts::AddChild(parent, std::move(name), anchorMin, anchorMax));
}

engine::ui::Image& AddImage(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                            const engine::Vector2& anchorMax) {
    return *Parts::AddChild(parent, std::move(name), anchorMin, anchorMax).AddComponent<engine::ui::Image>();
}

// An effect that plays when its object is shown.
GameObject& AddHiddenEffect(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                            const engine::Vector2& anchorMax) {
    GameObject& effect = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    effect.AddComponent<engine::ParticleSystem>();
    // PlayCoinEffect copies the hidden coin effect and activates the copy, while the screen's own
    // collect shows the object itself.
    effect.SetActive(false);
    return effect;
}

ThemeProgressBar& AddThemeBar(GameObject& root) {
    GameObject& group = Parts::AddChild(root, "ThemeProgress", {0.1f, 0.5f}, {0.9f, 0.58f});
    GameObject& bar = Parts::AddChild(group, "Bar", {0.0f, 0.0f}, {0.7f, 1.0f});
    bar.AddComponent<engine::ui::Image>();
    engine::ui::Image& fill = AddImage(bar, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The filled type lets the fill amount decide how much of the bar shows. It starts empty, and
    // the screen's Start passes the progress to the bar.
    fill.SetType(engine::ui::Image::Type::Filled);
    fill.SetFillAmount(0.0f);
    GameObject& next = Parts::AddChild(group, "NextTheme", {0.72f, 0.0f}, {1.0f, 1.0f});
    AddText(next, "Label", {0.0f, 0.6f}, {1.0f, 1.0f})
        .SetText(Zarrow::GetLocalisedText(std::string(Keys::LevelCompleteUI_NextLocation)));
    engine::ui::Image& icon = AddImage(next, "Icon", {0.2f, 0.0f}, {0.8f, 0.6f});
    AnimatorHelper& iconAnimator =
        Parts::AddAnimatorHelper(*icon.gameObject(), LevelCompleteScreenTemplate::THEME_ICON_ANIMATOR);
    GameObject& unlocked = AddHiddenEffect(next, "ThemeUnlockedVFX", {0.0f, 0.0f}, {1.0f, 1.0f});

    auto* themeBar = group.AddComponent<ThemeProgressBar>();
    themeBar->SetParts({.fill = &fill,
                        .nextThemeIcon = &icon,
                        .nextThemeParent = &next,
                        .themeIconAnimator = &iconAnimator,
                        .themeUnlockedVFX = &unlocked});
    return *themeBar;
}

// The collect, double and triple buttons; each press also clears the result text away.
VideoEarningsButtons& AddVideoButtons(GameObject& frame, LevelCompleteScreen& screen) {
    GameObject& row = Parts::AddChild(frame, "VideoEarningsButtons", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* buttons = row.AddComponent<VideoEarningsButtons>();
    const auto button = [&row, &screen](std::string name, const engine::Vector2& anchorMin,
                                        const engine::Vector2& anchorMax) {
        const auto made = Parts::AddButton(row, std::move(name), anchorMin, anchorMax);
        ClickAction::Bind(made.button, screen, &LevelCompleteScreen::HideFlavourText);
        // The fields of made are references, so these pointers lead to the button's real parts and
        // stay good after the local is gone.
        return VideoEarningsButtons::ButtonConfig{.visual = &made.object, .button = &made.button, .text = &made.label};
    };
    // The double and triple buttons take the same rectangle and would cover each other if both
    // were shown.
    const auto doubleButton = button("DoubleButton", {0.2f, 0.55f}, {0.8f, 1.0f});
    const auto triple = button("TripleButton", {0.2f, 0.55f}, {0.8f, 1.0f});
    const auto collect = button("CollectButton", {0.3f, 0.0f}, {0.7f, 0.4f});
    // The three arguments share one type, so a swapped order would still compile; collect comes
    // first, although it is made last.
    buttons->SetButtons(collect, doubleButton, triple);
    // Hidden until the screen starts its offer, so that no press comes before the offer exists.
    row.SetActive(false);
    return *buttons;
}

// The point of the dial at that angle from straight up, counter-clockwise, as the needle turns.
engine::Vector3 OnTheDial(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Turning counter-clockwise from the top leads to the left, hence the minus on x. At 70
    // degrees the point is about (-94, 34), at 0 it is (0, 100).
    return {-DIAL_RADIUS * std::sin(radians), DIAL_RADIUS * std::cos(radians), 0.0f};
}

// The needle over its dial of multiplier labels, spread left to right over its swing, with the
// reward-video and collect buttons; each press also clears the result text away.
EarningsQTE& AddNeedle(GameObject& frame, LevelCompleteScreen& screen) {
    GameObject& object = Parts::AddChild(frame, "EarningsQTE", {0.0f, 0.0f}, {1.0f, 1.0f});
    EarningsQTE::Parts parts;
    parts.rvButtonFormat = Keys::Generic_CollectButton;
    parts.multTextFormat = Keys::EarningsQTE_MultFormat;
    GameObject& dial = Parts::AddChild(object, "Dial", {0.2f, 0.45f}, {0.8f, 1.0f});
    constexpr float SPAN = EarningsQTE::NEEDLE_MAX_ANGLE - EarningsQTE::NEEDLE_MIN_ANGLE;
    for (int i = 0; i < DIAL_LABELS; ++i) {
        GameObject& label = Parts::AddChild(dial, "Mult" + std::to_string(i), {0.5f, 0.0f}, {0.5f, 0.0f});
        // Label 0 stands at 70 degrees on the left, label 2 at 0 on top and label 4 at -70 on the
        // right. The order must match the multipliers, which are paired with the labels by index.
        label.transform()->SetLocalPosition(
            OnTheDial(EarningsQTE::NEEDLE_MAX_ANGLE - SPAN * static_cast<float>(i) / (DIAL_LABELS - 1)));
        parts.multiTexts.push_back(&Parts::AddLabel(label));
    }
    GameObject& needle = Parts::AddChild(dial, "Needle", {0.5f, 0.0f}, {0.5f, 0.0f});
    needle.AddComponent<engine::ui::Image>();
    // The tip is a child of the needle, 100 units straight up in the needle's own frame, so
    // turning the needle carries it along the circle the labels stand on. At 35 degrees it lies on
    // label 1. This holds because needle and labels share the dial as parent and the same anchors.
    GameObject& tip = Parts::AddChild(needle, "Tip", {0.5f, 1.0f}, {0.5f, 1.0f});
    tip.transform()->SetLocalPosition(OnTheDial(0.0f));
    parts.needle = needle.transform();
    parts.needleTip = tip.transform();

    const auto rv = Parts::AddButton(object, "RVButton", {0.2f, 0.22f}, {0.8f, 0.42f});
    const auto collect = Parts::AddButton(object, "CollectButton", {0.3f, 0.0f}, {0.7f, 0.18f});
    // This is an extra action on each press; SetParts below binds the needle's own handling of the
    // same buttons.
    for (engine::ui::Button* button : {&rv.button, &collect.button})
        ClickAction::Bind(*button, screen, &LevelCompleteScreen::HideFlavourText);
    parts.rvButton = &rv.button;
    parts.rvButtonText = &rv.label;
    parts.collectButton = &collect.button;
    parts.collectButtonText = &collect.label;
    auto* earningsQTE = object.AddComponent<EarningsQTE>();
    earningsQTE->SetParts(parts);
    // Hidden until the screen starts it, as the buttons are.
    object.SetActive(false);
    return *earningsQTE;
}

// The key slots, one per key the prize box needs, and the large key that flies into its slot.
GameObject& AddKeyWidget(GameObject& root) {
    constexpr int SLOTS = ZRGameplay::PrizeManager::KEYS_NEEDED_FOR_UNLOCK;
    constexpr float SLOT_WIDTH = 1.0f / SLOTS;
    GameObject& widget = Parts::AddChild(root, "KeyWidget", {0.3f, 0.45f}, {0.7f, 0.5f});
    GameObject& row = Parts::AddChild(widget, "Keys", {0.0f, 0.0f}, {1.0f, 1.0f});
    PrizeBoxKeyWidget::Parts parts;
    parts.uiElementParent = &row;
    // Slots are added from left to right, so the list index is the position in the row. With three
    // slots, the second would run from 0.333 to 0.667 of the width.
    for (int i = 0; i < SLOTS; ++i) {
        const float left = static_cast<float>(i) * SLOT_WIDTH;
        engine::ui::Image& slot = AddImage(row, "Key" + std::to_string(i), {left, 0.0f}, {left + SLOT_WIDTH, 1.0f});
        auto* key = slot.gameObject()->AddComponent<PrizeBoxKeyUIElement>();
        key->SetAnimatorHelper(
            &Parts::AddAnimatorHelper(*slot.gameObject(), LevelCompleteScreenTemplate::KEY_SLOT_ANIMATOR));
        parts.uiElements.push_back(key);
    }
    // The upper anchor of 2 makes this key twice as tall as the row of slots.
    engine::ui::Image& awarded = AddImage(widget, "AwardedKey", {0.35f, 0.0f}, {0.65f, 2.0f});
    parts.awardedKey =
        &Parts::AddAnimatorHelper(*awarded.gameObject(), LevelCompleteScreenTemplate::KEY_REWARD_ANIMATOR);
    widget.AddComponent<PrizeBoxKeyWidget>()->SetParts(parts);
    return widget;
}

// This layout has no collect button of the screen's own, so parts.collectButton stays null and the
// screen skips its binding. The reward text sits outside both offer frames and therefore stays
// visible in either layout.
void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<LevelCompleteScreen>();
    LevelCompleteScreen::Parts parts;

    AddText(root, "Title", {0.1f, 0.85f}, {0.9f, 0.95f})
        .SetText(Zarrow::GetLocalisedText(std::string(Keys::LevelCompleteUI_YouEarned)));
    GameObject& money = Parts::AddChild(root, "MoneyEarned", {0.25f, 0.72f}, {0.75f, 0.85f});
    parts.moneyEarnedStandard = &Parts::AddAnimatorHelper(money, LevelCompleteScreenTemplate::MONEY_ANIMATOR);
    parts.rewardText = &AddText(money, "RewardText", {0.0f, 0.0f}, {1.0f, 1.0f});

    GameObject& result = Parts::AddChild(root, "ResultText", {0.1f, 0.6f}, {0.9f, 0.7f});
    parts.resultText = &result;
    parts.flavourTextEmoji = &AddImage(result, "Emoji", {0.0f, 0.0f}, {0.15f, 1.0f});
    parts.flavourText = &AddText(result, "Text", {0.15f, 0.0f}, {1.0f, 1.0f});
    parts.themeProgressBar = &AddThemeBar(root);

    GameObject& videoFrame = Parts::AddChild(root, "DoubleTripleParent", {0.1f, 0.15f}, {0.9f, 0.45f});
    parts.doubleTripleParent = &videoFrame;
    parts.videoButton = &AddVideoButtons(videoFrame, *screen);
    // The frame overlaps the one of the video buttons, which works because the screen shows one of
    // the two and hides the other. The needle's money display sits inside it and so appears only
    // with the needle.
    GameObject& needleFrame = Parts::AddChild(root, "QTEParent", {0.1f, 0.15f}, {0.9f, 0.5f});
    parts.qteParent = &needleFrame;
    parts.earningsQTE = &AddNeedle(needleFrame, *screen);
    GameObject& needleMoney = Parts::AddChild(needleFrame, "MoneyEarnedQTE", {0.4f, 0.42f}, {0.6f, 0.5f});
    needleMoney.AddComponent<engine::ui::Image>();
    parts.moneyEarnedQTE = &Parts::AddAnimatorHelper(needleMoney, LevelCompleteScreenTemplate::MONEY_ANIMATOR);

    GameObject& ambientAd = Parts::AddChild(root, "AmbientAd", {0.1f, 0.0f}, {0.9f, 0.12f});
    ambientAd.AddComponent<engine::ui::Image>();
    parts.ambientAd = &ambientAd;
    parts.keyWidget = &AddKeyWidget(root);
    parts.coinVFX = &AddHiddenEffect(root, "CoinVFX", {0.0f, 0.0f}, {1.0f, 1.0f});

    // The screen copies the pointers out of parts here, so each field has to be filled before this
    // call.
    screen->SetParts(parts);
    // Pulses 0.25 s apart at the start of the ramp, 0.1 s at its end.
    LevelCompleteScreen::Timings timings;
    // The curve runs over progress and not seconds; halfway through the ramp it gives 0.175 s. The
    // pay and continue delays keep their defaults of 1 s and 3 s.
    timings.hapticsTimer = engine::AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 0.1f);
    screen->SetTimings(std::move(timings));
}

}  // namespace

// The name comes from GameScreenManager and is not written out again, so the registered key
// follows the directory the manager gives for this screen. Nothing is built here; the registry
// receives BuildScreen as a function to call with a root object.
void LevelCompleteScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::LEVEL_COMPLETE)), BuildScreen);
}

/*
 * Runs the reward choice with a swinging needle: the video button pays the earnings times the
 * multiplier nearest the needle's tip, the collect button pays them plain. SetParts binds the
 * buttons, Config starts a round, and Update moves the needle until a press stops it. A collect on
 * the middle multiplier may first open a pop-up, whose two answers come back through the same
 * press handlers. Each way out ends in Finish, which reports once per round.
 */
#include "game/screens/levelcomplete/EarningsQTE.h"

#include <cmath>
#include <limits>
#include <utility>

#include "game/extensions/ListExtensions.h"
#include "game/facade/Zarrow.h"
#include "game/localisation/LocalisedNumber.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/ClickAction.h"
#include "game/screens/levelcomplete/SettingsDelay.h"
#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

// A missing count reads as the count at the start of play.
constexpr std::int64_t FIRST_COUNT = 1;

// The count rises by one with each finished round and returns to FIRST_COUNT after a round that
// set m_popUpShown.
std::int64_t SavedCount() { return BucketGameplay::GetQuteRewardPopUpShownCount(FIRST_COUNT); }

}  // namespace

void EarningsQTE::SetParts(const Parts& parts) {
    m_multiTexts.assign(parts.multiTexts.begin(), parts.multiTexts.end());
    m_RVButtonText = parts.rvButtonText;
    m_collectButtonText = parts.collectButtonText;
    m_needle = parts.needle;
    m_needleTip = parts.needleTip;
    m_rvButton = parts.rvButton;
    m_collectButton = parts.collectButton;
    m_rvButtonFormat = parts.rvButtonFormat;
    m_multTextFormat = parts.multTextFormat;
    if (parts.rvButton) ClickAction::Bind(*parts.rvButton, *this, &EarningsQTE::OnRVPressed);
    if (parts.collectButton) ClickAction::Bind(*parts.collectButton, *this, &EarningsQTE::OnCollectPressed);
}

void EarningsQTE::Config(std::int64_t earnings, const Settings& settings, FinishedCallback finished) {
    m_settings = settings;
    m_finishedCallBack = std::move(finished);
    // Each reward is a needle of its own: swinging, with no pop-up shown and no finish yet.
    m_moveNeedle = true;
    m_popUpShown = false;
    m_finished = false;
    SetButtonsInteractable(true);
    // Hidden until the coroutine started below has waited out the delay, so the video button is
    // offered alone at first.
    if (m_collectButton) m_collectButton->gameObject()->SetActive(false);
    m_needleSpeed = settings.needleSpeed;
    m_mults = settings.mults;
    m_adLocation = settings.adLocation;
    m_qtePopupEveryXTry = settings.qtePopupEveryXTry;
    m_earnings = earnings;
    // The middle index, 2 for five multipliers. OnCollectPressed compares the needle's label with
    // it, and the pop-up offers the multiplier found there.
    m_maxMulti = static_cast<int>(m_mults.size() / 2);
    if (m_collectButtonText) m_collectButtonText->SetText(ButtonLabel(m_earnings));
    StartCoroutine(ShowCollectAfterDelay(SettingsDelay::WholeSeconds(settings.collectButtonDelay)));
    for (std::size_t i = 0; i < m_mults.size(); ++i)
        if (ListExtensions::IsValidIndex(m_multiTexts, static_cast<int>(i)))
            if (UITextWrapper* label = m_multiTexts[i].Get())
                label->SetText(LocalisedNumber::Format(m_multTextFormat, m_mults[i]));
}

void EarningsQTE::UpdateEarnings(std::int64_t amount) {
    // The collect label changes here, while the video button's label follows in the next Update,
    // provided the needle is moving.
    m_earnings = amount;
    if (m_collectButtonText) m_collectButtonText->SetText(ButtonLabel(m_earnings));
}

engine::Routine EarningsQTE::ShowCollectAfterDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (m_collectButton) m_collectButton->gameObject()->SetActive(true);
}

void EarningsQTE::Update() {
    if (!m_moveNeedle) return;
    // One swing there and back takes 2 / m_needleSpeed seconds. For t of 0, 0.5, 1 and 1.5, p is
    // 0, 0.5, 1 and 0.5. The phase comes from the game clock, so a needle that was stopped resumes
    // where the clock has got to and not where it stood.
    const float t = engine::Time::time() * m_needleSpeed;
    // 0 to 1 and back over every 2 units of t.
    const float p = 1.0f - std::abs((t - 2.0f * std::floor(t / 2.0f)) - 1.0f);
    if (engine::Transform* needle = m_needle.Get()) {
        engine::Vector3 angles = needle->localEulerAngles();
        angles.z = (NEEDLE_MAX_ANGLE - NEEDLE_MIN_ANGLE) * p + NEEDLE_MIN_ANGLE;
        needle->SetLocalEulerAngles(angles);
    }
    // With no label in reach the index is -1 and the multiplier 0, so the button then shows an
    // amount of 0.
    if (m_RVButtonText) m_RVButtonText->SetText(ButtonLabel(MultiplierAt(NearestLabel()) * m_earnings));
}

int EarningsQTE::NearestLabel() const {
    const engine::Transform* tip = m_needleTip.Get();
    if (!tip) return -1;
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < m_multiTexts.size(); ++i) {
        const UITextWrapper* label = m_multiTexts[i].Get();
        // Destroyed labels are skipped but keep their place, so the result still matches the index
        // in m_mults.
        if (!label) continue;
        const float distance = engine::VectorMath::Distance(label->transform()->position(), tip->position());
        // Strictly nearer only, so that a tie keeps the lower index.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int EarningsQTE::MultiplierAt(int index) const {
    return ListExtensions::IsValidIndex(m_mults, index) ? m_mults[static_cast<std::size_t>(index)] : 0;
}

std::string EarningsQTE::ButtonLabel(std::int64_t amount) const {
    return LocalisedNumber::Format(m_rvButtonFormat, amount);
}

void EarningsQTE::SetButtonsInteractable(bool interactable) const {
    // The const is about the Refs; the buttons they point to do change.
    if (m_rvButton) m_rvButton->SetInteractable(interactable);
    if (m_collectButton) m_collectButton->SetInteractable(interactable);
}

void EarningsQTE::OnRVPressed() {
    if (m_finished) return;
    SetButtonsInteractable(false);
    // The needle has to stand still during the video, because the multiplier is read from its
    // position when the reward arrives.
    m_moveNeedle = false;
    // The video may end after the needle has gone; its answer then reaches nobody.
    const engine::Ref<EarningsQTE> self(this);
    Zarrow::ShowRewardAd(
        m_adLocation,
        [self] {
            if (!self) return;
            // Earnings of 200 with the needle nearest a label of 3 pay 600.
            const int mult = self->MultiplierAt(self->NearestLabel());
            self->Finish(mult * self->m_earnings, mult);
        },
        [self] {
            // No reward came, so the round goes on: the needle swings and both buttons work again.
            if (!self || self->m_finished) return;
            self->m_moveNeedle = true;
            self->SetButtonsInteractable(true);
        });
}

void EarningsQTE::OnCollectPressed() {
    if (m_finished) return;
    SetButtonsInteractable(false);
    // The pop-up needs the middle label, a high enough count and a round that has not shown it.
    // With m_qtePopupEveryXTry at 3 and a count starting at 1, two finished rounds bring the count
    // to 3, so the third round can open it. If that one misses the middle, the count goes to 4 and
    // the next round qualifies too.
    if (NearestLabel() != m_maxMulti || SavedCount() < m_qtePopupEveryXTry || m_popUpShown) {
        Finish(m_earnings, 0);
        return;
    }
    m_moveNeedle = false;
    // Set before the pop-up opens, so that its own collect answer takes the branch above and pays
    // instead of opening another.
    m_popUpShown = true;
    OpenRewardPopUp();
}

void EarningsQTE::OpenRewardPopUp() {
    auto* popUp =
        ZRCore::UI::PopUpBase::ShowPopup<QuickTimeEventRewardPopup>(QuickTimeEventRewardPopup::PATH, {}, false);
    // Without its pop-up the collect still pays, or the needle would wait for ever.
    if (!popUp) {
        Finish(m_earnings, 0);
        return;
    }
    const engine::Ref<EarningsQTE> self(this);
    popUp->Config(
        m_earnings, MultiplierAt(m_maxMulti), m_mults, SettingsDelay::WholeSeconds(m_settings.collectButtonDelay),
        [self] {
            // The needle still rests nearest the middle label, so this pays the multiplier the
            // pop-up was given.
            if (self) self->OnRVPressed();
        },
        [self] {
            if (self) self->OnCollectPressed();
        });
}

void EarningsQTE::Finish(std::int64_t amount, int mult) {
    // The flag is set before the callback runs, so a late video answer or a press from within it
    // cannot pay a second time.
    if (m_finished) return;
    m_finished = true;
    // Saved before the callback, which may start the next round through Config and so clear
    // m_popUpShown.
    BucketGameplay::SetQuteRewardPopUpShownCount(m_popUpShown ? FIRST_COUNT : SavedCount() + 1);
    m_selectedMult = mult;
    // A mult of 0 tells the receiver that the plain earnings were collected.
    if (m_finishedCallBack) m_finishedCallBack(amount, mult);
}

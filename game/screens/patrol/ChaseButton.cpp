/*
 * Counts down a timed chase offer, drains the fill image with it, and calls the owner and hides
 * itself when time runs out. Each activation restarts the time, while ad events hold it through a
 * pause counter. The ad handlers stay subscribed from Awake to OnDestroy, so ads are counted while
 * the button is hidden too.
 */
#include "game/screens/patrol/ChaseButton.h"

#include <string>
#include <utility>

#include "game/config/GameplaySettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Image.h"
#include "sdk/ads/AdEvents.h"

void ChaseButton::SetParts(engine::ui::Image* fill, engine::GameObject* bankRobberAssets,
                           engine::GameObject* speechBlurb) {
    m_fill = fill;
    m_bankRobberAssets = bankRobberAssets;
    m_speechBlurb = speechBlurb;
}

void ChaseButton::Awake() {
    using ZRAds::Ads::AdEvents;
    // A counter rather than a flag, so with two ads started, time resumes only after both have
    // ended.
    m_adEvents.push_back(AdEvents::AdStartedShow().Subscribe([this] { ++m_pauseCounter; }));
    // Never below 0: a shown event without a start seen here would otherwise freeze the countdown
    // at the next ad for good.
    m_adEvents.push_back(AdEvents::AdShown().Subscribe([this](const std::string&) {
        if (m_pauseCounter > 0) --m_pauseCounter;
    }));
    m_adEvents.push_back(AdEvents::AdFailedShow().Subscribe([this] {
        if (m_pauseCounter > 0) --m_pauseCounter;
    }));
}

// The handlers capture a plain this, so they must not outlive the object.
void ChaseButton::OnDestroy() { m_adEvents.clear(); }

void ChaseButton::Config(Callback timerRanOut) {
    m_callback = std::move(timerRanOut);
    // Clears the robber look, so SetRobber(true) has to come after Config.
    SetRobber(false);
}

void ChaseButton::SetRobber(bool isRobber) {
    m_robber = isRobber;
    if (auto* assets = m_bankRobberAssets.Get()) assets->SetActive(isRobber);
}

void ChaseButton::OnEnable() {
    m_timer = 0.0f;
    if (auto* blurb = m_speechBlurb.Get()) blurb->SetActive(true);
}

void ChaseButton::OnDisable() {
    if (auto* blurb = m_speechBlurb.Get()) blurb->SetActive(false);
}

void ChaseButton::Update() {
    if (m_pauseCounter != 0) return;
    m_timer += engine::Time::deltaTime();
    const float offerTime = GameplaySettings::Instance().chaseButtonTime;
    // An offer of no length is spent at once rather than divided by.
    const float left = offerTime > 0.0f ? 1.0f - engine::Mathf::Clamp01(m_timer / offerTime) : 0.0f;
    // Drawn before the expiry check, so the last frame shows an empty bar. With an offer of 10 s,
    // 4 s in gives 0.6.
    if (auto* fill = m_fill.Get()) fill->SetFillAmount(left);
    if (m_timer < offerTime) return;
    if (m_callback) m_callback();
    gameObject()->SetActive(false);
}

#include "game/screens/patrol/ChaseButton.h"

#include <utility>

#include "game/config/GameplaySettings.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Image.h"

void ChaseButton::SetParts(engine::ui::Image* fill, engine::GameObject* bankRobberAssets) {
    m_fill = fill;
    m_bankRobberAssets = bankRobberAssets;
}

void ChaseButton::Config(Callback timerRanOut) {
    m_callback = std::move(timerRanOut);
    SetRobber(false);
}

void ChaseButton::SetRobber(bool isRobber) {
    m_robber = isRobber;
    if (auto* assets = m_bankRobberAssets.Get()) assets->SetActive(isRobber);
}

void ChaseButton::OnEnable() { m_timer = 0.0f; }

void ChaseButton::Update() {
    m_timer += engine::Time::deltaTime();
    const float offerTime = GameplaySettings::Instance().chaseButtonTime;
    // An offer of no length is spent at once rather than divided by.
    const float left = offerTime > 0.0f ? 1.0f - engine::Mathf::Clamp01(m_timer / offerTime) : 0.0f;
    if (auto* fill = m_fill.Get()) fill->SetFillAmount(left);
    if (m_timer < offerTime) return;
    if (m_callback) m_callback();
    gameObject()->SetActive(false);
}

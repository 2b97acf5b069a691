/*
 * Recolours a building's material, at once or over several frames in a coroutine, through one
 * setter that picks the colour slot.
 */
#include "game/modes/citymap/CityLockedItem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Material.h"

void CityLockedItem::SetColours(const engine::Color& locked, const engine::Color& unlocked, bool useEmissive) noexcept {
    m_lockedColour = locked;
    m_unlockedColour = unlocked;
    m_useEmissive = useEmissive;
}

void CityLockedItem::Awake() { m_renderer = GetComponent<engine::Renderer>(); }

void CityLockedItem::Unlock() { StartCoroutine(Fade()); }

engine::Routine CityLockedItem::Fade() {
    co_await engine::WaitForSeconds{m_delay};
    float t = 0.0f;
    while (t < m_time) {
        // Time is added before the colour is set, so the first step already moves: a 0.1 s frame
        // gives 0.1 / 0.5 = 0.2 of the way.
        t += engine::Time::deltaTime();
        SetColour(engine::Color::Lerp(m_lockedColour, m_unlockedColour, std::clamp(t / m_time, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    // Also covers a zero m_time, which skips the loop and with it the division.
    SetColour(m_unlockedColour);
}

void CityLockedItem::SetColour(const engine::Color& color) {
    if (!m_renderer) return;
    const auto material = m_renderer->material();
    if (!material) return;
    if (m_useEmissive) {
        material->SetColor(EMISSION_COLOR, color);
    } else {
        material->SetColor(color);
    }
}

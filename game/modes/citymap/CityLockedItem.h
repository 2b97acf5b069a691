#pragma once
// A building of a territory: shown in its locked colour until the territory unlocks, then faded
// to its unlocked colour after a delay (scaled time). The colour is the first material's main
// colour, or its emission colour. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/render/Renderer.h"

class CityLockedItem : public engine::MonoBehaviour {
public:
    static constexpr const char* EMISSION_COLOR = "_EmissionColor";

    // Template settings.
    void SetColours(const engine::Color& locked, const engine::Color& unlocked, bool useEmissive) noexcept;

    void Unlock();
    void SetAsLocked() { SetColour(m_lockedColour); }
    void SetAsUnlocked() { SetColour(m_unlockedColour); }
    void SetColour(const engine::Color& color);

protected:
    void Awake() override;

private:
    engine::Routine Fade();

    engine::Color m_lockedColour = engine::Color::white();
    engine::Color m_unlockedColour = engine::Color::white();
    float m_delay = 0.7f;
    float m_time = 0.5f;
    bool m_useEmissive = false;
    engine::Ref<engine::Renderer> m_renderer;
};

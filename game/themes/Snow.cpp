/*
 * Start handles the theme that is already active and the event handles later selections. The
 * subscription outlives hiding, so a hidden object can be shown again.
 */
#include "game/themes/Snow.h"

#include "game/events/GameplayEvents.h"
#include "game/themes/ThemeManager.h"
#include "game/themes/data/ThemeData.h"
#include "platform/engine/GameObject.h"

void Snow::Awake() {
    m_themeSelected = GameplayEvents::ThemeSelected().Subscribe([this](const ThemeData* theme) { ShowFor(theme); });
}

void Snow::Start() { ShowFor(ThemeManager::Instance()->activeThemeData().get()); }

void Snow::OnDestroy() { m_themeSelected.Reset(); }

void Snow::ShowFor(const ThemeData* theme) {
    // A missing theme on either side hides the snow.
    gameObject()->SetActive(theme && m_snowTheme && theme->clientID == m_snowTheme->clientID);
}

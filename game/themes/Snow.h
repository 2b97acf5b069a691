#pragma once

#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

struct ThemeData;

// Snow over the road, shown only while its snow theme is the active theme: checked before its
// first frame and whenever a theme is selected. Main thread only.
class Snow : public engine::MonoBehaviour {
public:
    // Scene setting.
    void SetSnowTheme(std::shared_ptr<const ThemeData> theme) { m_snowTheme = std::move(theme); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Themes are told apart by their id, as the theme loop names them.
    void ShowFor(const ThemeData* theme);

    std::shared_ptr<const ThemeData> m_snowTheme;
    ZRCore::Subscription m_themeSelected;
};

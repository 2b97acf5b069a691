#pragma once
// The progress bar on the patrol screens: the pre-bar and the main bar of the progression manager,
// the in-game day and the level number.

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ProgressUI : public engine::MonoBehaviour {
public:
    // Its text takes the level number, counted from 1, as {0}.
    const std::string LOCALISATION_LEVEL_KEY = "ProgressBar.Level";

    // Scene settings.
    void SetBars(engine::ui::Image* preProgressBar, engine::ui::Image* progressBar);
    void SetLabels(engine::ui::Text* currentLevelOnScreen, engine::ui::Text* dayOfWeek);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Image> m_preProgressBar;
    engine::Ref<engine::ui::Image> m_progressBar;
    engine::Ref<engine::ui::Text> m_currentLevelOnScreen;
    engine::Ref<engine::ui::Text> m_dayOfWeek;
    float m_currentProgress = 0.0f;
};

#pragma once
// The story screen's top bar: the level number and one pip per stage of the level, each marked
// once its stage is done (a pass, or the taser's choice). Main thread only.

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "sdk/services/Localisation/UITextWrapper.h"

class TopBarPip;

class TopBarUI : public engine::MonoBehaviour {
public:
    static constexpr const char* LOCALISATION_LEVEL_KEY = "ProgressBar.Level";

    // Template settings.
    void SetParts(ZRLocalisation::Localisation::UITextWrapper* levelText, engine::TemplateRef pipModel,
                  engine::Transform* pipsParent);

    [[nodiscard]] const std::vector<engine::Ref<TopBarPip>>& pips() const noexcept { return m_pips; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RebuildPips();
    void OnStageNumberUpdated(bool failed, int stage);

    engine::Ref<ZRLocalisation::Localisation::UITextWrapper> m_currentLevelText;
    engine::TemplateRef m_pipsModel;
    engine::Ref<engine::Transform> m_pipsParent;
    std::vector<engine::Ref<TopBarPip>> m_pips;
    ZRCore::Subscription m_stageNumberUpdated;
    ZRCore::Subscription m_continue;
};

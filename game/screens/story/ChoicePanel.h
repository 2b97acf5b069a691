#pragma once
// The story stages' decision buttons: one group of a pass and a fail button per decision of the
// level, built at set-up and hidden, and the taser offer. A stage's group shows when its lead-in
// timeline has run (after an interstitial on every stage but the first) and hides on the decision.
// Main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

struct Decision;
struct PoliceStoryLevelData;

class ChoicePanel : public engine::MonoBehaviour {
public:
    enum class ButtonTypes : std::int32_t { BLUE = 0 };

    static constexpr const char* STAGE_GROUP_NAME = "Stage-{0}-Buttons";

    ChoicePanel();
    ~ChoicePanel() override;

    // Template settings: the taser offer, the parent of the groups and the template of one group.
    void SetParts(engine::GameObject* taserButton, engine::Transform* buttonsGroup, engine::TemplateRef buttonLayout);

    // Builds one hidden group per decision of the level.
    void Setup(const PoliceStoryLevelData& lvlData);
    void ShowFirstStage();
    // Bound to the taser offer: a rewarded video buys the taser.
    void Button_TaserActivated();

    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& stageButtons() const noexcept {
        return m_stageButtons;
    }
    [[nodiscard]] int currentStage() const noexcept { return m_currentStage; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimelineFinished();
    void ShowButtons();
    void HideCurrent();
    [[nodiscard]] engine::GameObject* Group(int stage) const;

    engine::Ref<engine::GameObject> m_taserBtn;
    engine::Ref<engine::Transform> m_buttonsGroup;
    engine::TemplateRef m_buttonLayoutBase;
    std::vector<Decision> m_decisions;
    std::vector<engine::Ref<engine::GameObject>> m_stageButtons;
    int m_currentStage = 0;
    ZRCore::Subscription m_timelineFinished;
    ZRCore::Subscription m_decisionInput;
};

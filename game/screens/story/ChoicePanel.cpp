/*
 * Builds and switches the decision buttons of a story level. Setup makes one hidden group per
 * decision, so that a stage number indexes both the decisions and the groups. When a timeline
 * ends, the panel takes the stage from LevelRoot and shows that stage's group, and any decision
 * event hides it again. The taser offer follows the same showing and hiding, but its decision
 * comes from a rewarded ad instead of a ChoiceButton.
 */
#include "game/screens/story/ChoicePanel.h"

#include <cstddef>
#include <string>
#include <utility>

#include "game/common/Stage.h"
#include "game/config/AssetsConfig.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/levels/Decision.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/modes/story/LevelRoot.h"
#include "game/screens/story/ChoiceButton.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using State = Stage::StagePassStates;

constexpr const char* CHOICE_NAME = "Choice-{0}";

// Returns null when the template has no ChoiceButton, though the object still stays in the group.
ChoiceButton* AddButton(const engine::TemplateRef& model, engine::Transform& group, const std::string& textKey,
                        State state) {
    engine::GameObject* object = engine::Object::Instantiate(model, &group);
    object->transform()->SetLocalScale(engine::Vector3(1.0f));
    auto* button = object->GetComponent<ChoiceButton>();
    if (button) button->SetupButton(Zarrow::GetLocalisedText(textKey), state);
    return button;
}

// The group's buttons side by side in sibling order, as a layout group would place them, each
// named after its place so that a path tells the two apart.
void LayOutInARow(engine::Transform& group) {
    const auto& buttons = group.children();
    // Two buttons get a width of 0.5 each: Choice-1 spans 0 to 0.5 and Choice-2 spans 0.5 to 1. An
    // empty group skips the division by zero.
    const float width = buttons.empty() ? 0.0f : 1.0f / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->gameObject()->SetName(ZRCore::Format(CHOICE_NAME, static_cast<int>(i) + 1));
        auto* rect = buttons[i]->gameObject()->GetComponent<engine::ui::RectTransform>();
        if (!rect) continue;
        rect->SetAnchorMin({width * static_cast<float>(i), 0.0f});
        rect->SetAnchorMax({width * static_cast<float>(i + 1), 1.0f});
    }
}

// The global switch for the offer; missing settings mean no taser, whatever the decision allows.
bool TaserOffered() {
    const auto settings = Zarrow::GetGameSettings();
    return settings && settings->halvornGameSettings.policeStorySettings.offerTaser;
}

}  // namespace

// Defined here, where Decision is a complete type: the header only declares it, and the vector of
// decisions needs it whole to be destroyed.
ChoicePanel::ChoicePanel() = default;
ChoicePanel::~ChoicePanel() = default;

void ChoicePanel::SetParts(engine::GameObject* taserButton, engine::Transform* buttonsGroup,
                           engine::TemplateRef buttonLayout) {
    m_taserBtn = taserButton;
    m_buttonsGroup = buttonsGroup;
    m_buttonLayoutBase = std::move(buttonLayout);
}

void ChoicePanel::Awake() {
    m_timelineFinished = GameplayEvents::TimelineFinishedPlayingEvent().Subscribe([this] { OnTimelineFinished(); });
    m_decisionInput = GameplayEvents::DecisionInputEvent().Subscribe([this](State) { HideCurrent(); });
}

void ChoicePanel::OnDestroy() {
    m_timelineFinished.Reset();
    m_decisionInput.Reset();
}

void ChoicePanel::Setup(const PoliceStoryLevelData& lvlData) {
    m_decisions = lvlData.decisionsList;
    engine::Transform* parent = m_buttonsGroup.Get();
    const auto config = AssetsConfig::LoadAsset();
    // Leaving here keeps the group list empty, so OnTimelineFinished finds no stage to show and
    // returns early.
    if (!parent || !m_buttonLayoutBase || !config) {
        ZRCore::Debugging::Debugger::Error("The choice panel lacks its parts or the assets config.", this);
        return;
    }
    for (std::size_t i = 0; i < m_decisions.size(); ++i) {
        const Decision& decision = m_decisions[i];
        engine::GameObject* group = engine::Object::Instantiate(m_buttonLayoutBase, parent);
        group->SetName(ZRCore::Format(STAGE_GROUP_NAME, static_cast<int>(i) + 1));
        // Added before the template check, so a stage without a button template still holds its
        // place and later groups keep their index. Groups are appended, so the match with the
        // decisions holds for one call per panel.
        m_stageButtons.emplace_back(group);
        const engine::TemplateRef model = config->GetChoiceButtonModel(decision.buttonType);
        if (!model) {
            ZRCore::Debugging::Debugger::Error("No choice button template for the stage " + decision.name, this);
        } else {
            ChoiceButton* pass =
                AddButton(model, *group->transform(), decision.passBtnTextLocalisedKey, State::NEXT_STAGE);
            ChoiceButton* fail = AddButton(model, *group->transform(), decision.failBtnTxtLocalisedKey, State::FAIL);
            // The pass button is created first and so stands on the left; reversing moves fail
            // before it. This has to come before the layout, which places and names the buttons by
            // sibling order.
            if (decision.reverseBtnOrder && pass && fail) fail->transform()->SetAsFirstSibling();
            LayOutInARow(*group->transform());
        }
        group->transform()->SetLocalScale(engine::Vector3(1.0f));
        group->SetActive(false);
    }
}

// Resets to stage 0 with its group and the taser hidden; the buttons themselves appear only when
// the timeline finishes.
void ChoicePanel::ShowFirstStage() {
    m_currentStage = 0;
    if (engine::GameObject* group = Group(0)) group->SetActive(false);
    if (engine::GameObject* taser = m_taserBtn.Get()) taser->SetActive(false);
}

void ChoicePanel::OnTimelineFinished() {
    const LevelRoot* root = LevelRoot::Instance();
    // Without a level root the stage falls back to 0.
    m_currentStage = root ? root->currentStage() : 0;
    if (m_currentStage >= static_cast<int>(m_stageButtons.size())) return;
    if (m_currentStage == 0) {
        ShowButtons();
        return;
    }
    // The panel may be destroyed while the ad is up, so the callback goes through a reference and
    // does nothing if it is gone.
    engine::Ref<ChoicePanel> self(this);
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_DISPLAY), [self] {
        if (ChoicePanel* panel = self.Get()) panel->ShowButtons();
    });
}

void ChoicePanel::ShowButtons() {
    const auto stage = static_cast<std::size_t>(m_currentStage);
    // A negative stage turns into a huge unsigned number and is turned away here too.
    if (stage >= m_decisions.size()) return;
    if (engine::GameObject* taser = m_taserBtn.Get())
        taser->SetActive(m_decisions[stage].taserEnabled && TaserOffered());
    if (engine::GameObject* group = Group(m_currentStage)) group->SetActive(true);
}

// Runs for every decision, the taser's included, and relies on the current stage still being the
// one shown.
void ChoicePanel::HideCurrent() {
    if (engine::GameObject* taser = m_taserBtn.Get()) taser->SetActive(false);
    if (engine::GameObject* group = Group(m_currentStage)) group->SetActive(false);
}

// Null for a stage outside the list, which the callers take as nothing to switch.
engine::GameObject* ChoicePanel::Group(int stage) const {
    return stage >= 0 && stage < static_cast<int>(m_stageButtons.size())
               ? m_stageButtons[static_cast<std::size_t>(stage)].Get()
               : nullptr;
}

// Only the first callback makes the decision. The other is empty, so the buttons stay up for
// another choice.
void ChoicePanel::Button_TaserActivated() {
    Zarrow::ShowRewardAd(std::string(AdLocations::REWARD_POLICE_STORY_TASER),
                         [] {
                             GameplayEvents::SendPoliceStoryDecisionAnalytics(State::TASER);
                             GameplayEvents::SendDecisionInputEvent(State::TASER);
                         },
                         {});
}

/*
 * Keeps a row of pips in step with the stages of a story level. Awake subscribes to the events,
 * Start writes the level number and builds the row, and each later stage event marks the pip at
 * that stage's index. Until Start has filled m_pips, a stage event finds no pip and is dropped.
 */
#include "game/screens/story/TopBarUI.h"

#include <cstddef>
#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/screens/story/TopBarPip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

void TopBarUI::SetParts(ZRLocalisation::Localisation::UITextWrapper* levelText, engine::TemplateRef pipModel,
                        engine::Transform* pipsParent) {
    m_currentLevelText = levelText;
    m_pipsModel = std::move(pipModel);
    m_pipsParent = pipsParent;
}

void TopBarUI::Awake() {
    m_stageNumberUpdated =
        GameplayEvents::StageNumberUpdatedEvent().Subscribe([this](Stage::StagePassStates state, int stage) {
            OnStageNumberUpdated(state == Stage::StagePassStates::FAIL, stage);
        });
    // The subscription lasts until OnDestroy, so this can bring the bar back while its object is
    // inactive.
    m_continue = GameplayEvents::ContinueFPCEvent().Subscribe([this] { gameObject()->SetActive(true); });
}

void TopBarUI::OnDestroy() {
    m_stageNumberUpdated.Reset();
    m_continue.Reset();
}

// A current level of 4 is shown as 5. The pips are built even when there is no label.
void TopBarUI::Start() {
    // The progress service counts levels from 0.
    if (auto* text = m_currentLevelText.Get())
        text->SetText(
            Zarrow::GetLocalisedText(LOCALISATION_LEVEL_KEY, ZRCore::Umbrella::GameCoreAccess::CurrentLevel() + 1));
    RebuildPips();
}

void TopBarUI::RebuildPips() {
    engine::Transform* parent = m_pipsParent.Get();
    if (!parent) return;
    // Clears every child of the parent, not just the pips in m_pips, so a rebuild does not add a
    // second row.
    for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
    m_pips.clear();
    // Any other kind of level, or no level manager, gives null here and leaves the row empty.
    const auto* level = LevelManager::Exist()
                            ? dynamic_cast<const PoliceStoryLevelData*>(LevelManager::Instance()->GetLevelData().get())
                            : nullptr;
    if (!level || !m_pipsModel) return;
    for (std::size_t i = 0; i < level->decisionsList.size(); ++i) {
        auto* pip = engine::Object::Instantiate(m_pipsModel, parent)->GetComponent<TopBarPip>();
        if (!pip) continue;
        pip->ResetState();
        m_pips.emplace_back(pip);
    }
}

void TopBarUI::OnStageNumberUpdated(bool failed, int stage) {
    // With 3 pips, stages 0 to 2 are accepted and stage 3 is ignored.
    if (failed || stage < 0 || stage >= static_cast<int>(m_pips.size())) return;
    if (TopBarPip* pip = m_pips[static_cast<std::size_t>(stage)].Get()) pip->SetCompleted();
}

/*
 * Turns two events, a player's choice and a finished ram, into one visible reaction. Each handler
 * finds the handed-over driver, gets a text and a category from FlavourTextManager, and passes
 * both to Show, which updates the widget. Without a car or driver nothing changes.
 */
#include "game/screens/interrogation/FlavourTextController.h"

#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using Category = FlavourTextManager::Category;

// Looked up anew for each event rather than kept, so the reaction belongs to the car stored at
// that moment.
const Driver* HandedOverDriver() {
    const Car* car = HandOverManager::Instance()->StoredCar();
    return car ? car->CarDriver() : nullptr;
}

// Ramming a bad driver is the right call, ramming a good one the wrong one.
Category RamCategory(CrimeType highestCrime) {
    switch (highestCrime) {
        case CrimeType::BAD:
            return Category::GOOD;
        case CrimeType::NEUTRAL:
            return Category::NEUTRAL;
        // Takes in each crime type other than BAD and NEUTRAL, so a value added to the enum counts
        // as a wrong ram until it gets its own case.
        default:
            return Category::BAD;
    }
}

}  // namespace

void FlavourTextController::SetParts(engine::ui::Text* text, AnimatorHelper* animHelper,
                                     engine::ui::Image* emoji) noexcept {
    m_text = text;
    m_animHelper = animHelper;
    m_emoji = emoji;
}

void FlavourTextController::SetLooks(Look good, Look neutral, Look bad) {
    m_good = std::move(good);
    m_neutral = std::move(neutral);
    m_bad = std::move(bad);
}

void FlavourTextController::Awake() {
    m_playerChoice = GameplayEvents::PlayerChoiceEvent().Subscribe(
        [this](PlayerChoice choice, bool, MinigameType type) { OnPlayerChoice(choice, type); });
    m_finishedRam = GameplayEvents::FinishedRam().Subscribe([this] { OnFinishedRam(); });
}

void FlavourTextController::OnDestroy() {
    // Both handlers capture a bare this, so they must be dropped before the component goes.
    m_playerChoice.Reset();
    m_finishedRam.Reset();
}

void FlavourTextController::OnPlayerChoice(PlayerChoice choice, MinigameType type) {
    if (type == MinigameType::LICENSE) return;
    const Driver* driver = HandedOverDriver();
    // Nobody was handed over, so nobody answers.
    if (!driver) return;
    const FlavourTextManager::FlavourText reaction =
        FlavourTextManager::Instance()->GetFlavourText(*driver, choice, type);
    // A bribe shows the good look whatever category the manager gives; its text is still the
    // manager's.
    Show(reaction.text, choice == PlayerChoice::BRIBE ? Category::GOOD : reaction.category);
}

void FlavourTextController::OnFinishedRam() {
    const Driver* driver = HandedOverDriver();
    if (!driver) return;
    const FlavourTextManager::RamFlavourText ram = FlavourTextManager::Instance()->GetRamFlavourText(*driver);
    // The ram result carries a key that still needs translating, unlike the reaction text above,
    // which is shown as it comes.
    Show(Zarrow::GetLocalisedText(ram.key), RamCategory(ram.highestCrime));
}

void FlavourTextController::Show(const std::string& text, Category category) {
    if (AnimatorHelper* animator = m_animHelper.Get()) animator->Play(ANIM_FEEDBACKTEXT_INTRO);
    engine::ui::Text* label = m_text.Get();
    if (label) label->SetText(text);
    // Anything that is neither GOOD nor NEUTRAL gets the bad look.
    const Look& look = category == Category::GOOD ? m_good : category == Category::NEUTRAL ? m_neutral : m_bad;
    if (engine::ui::Image* emoji = m_emoji.Get()) emoji->SetSprite(look.emoji);
    if (label) label->SetColor(look.colour);
}

/*
 * Drives the crime panel from three gameplay events: one fills and opens it, the other two can
 * close it. Opening activates the object, sets the picture, starts the intro and fills one line
 * per crime; closing plays the outro and then deactivates the object. m_isOpen makes a second
 * close harmless, and m_hasMovedRight limits the move to one per opening.
 */
#include "game/screens/shared/DriverInfoController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/drivers/CharacterData.h"
#include "game/drivers/Driver.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/PlayerChoice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

// The mug shot of the driver's character, whose record shares the character template's path.
std::shared_ptr<engine::Sprite> MugShotOf(const Driver& driver) {
    // A driver without a character, or one whose record does not load, yields null, which the
    // caller hands to the image as its sprite.
    if (!driver.Character()) return nullptr;
    const auto character = engine::Resources::Load<CharacterData>(driver.Character()->Path());
    return character ? character->mugShot.Get() : nullptr;
}

bool ClosesPanel(PlayerChoice choice) {
    return choice == PlayerChoice::LET_GO || choice == PlayerChoice::PA || choice == PlayerChoice::RAM;
}

}  // namespace

void DriverInfoController::SetParts(std::vector<Line> lines, engine::ui::Image* mugShot, AnimatorHelper* animatorHelper,
                                    const Colours& colours) {
    m_lines = std::move(lines);
    m_charactersImage = mugShot;
    m_animatorHelper = animatorHelper;
    m_colours = colours;
}

void DriverInfoController::Awake() {
    // The subscriptions live in members and not in the active state, so the panel still hears the
    // event that opens it after deactivating itself here.
    HideBackgrounds();
    gameObject()->SetActive(false);
    m_showDriverInfo =
        GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver* driver) { OnShowDriverInfo(driver); });
    m_buttonPress = GameplayEvents::UIButtonPressEvent().Subscribe([this](PlayerChoice choice, MinigameType) {
        if (ClosesPanel(choice)) Close();
    });
    m_checkLicense = GameplayEvents::CheckLicense().Subscribe([this] { Close(); });
}

// Lines are cleared before the driver is checked, so a null driver or a robber also wipes what an
// earlier driver left behind.
void DriverInfoController::OnShowDriverInfo(Driver* driver) {
    HideBackgrounds();
    if (driver && driver->specialDriver() != DriverData::SpecialDrivers::ROBBER) ShowDriverInfo(driver);
}

// Unlike the event path, this has no robber check. The idle animation is requested after the intro
// that ShowDriverInfo starts, so the order of the two calls matters.
void DriverInfoController::ForceShowDriverInfo(Driver* driver) {
    ShowDriverInfo(driver);
    if (auto* helper = m_animatorHelper.Get()) helper->Play(ANIM_IDLE_LEFT);
}

void DriverInfoController::ShowDriverInfo(Driver* driver) {
    if (!driver) return;
    gameObject()->SetActive(true);
    m_driver = driver;
    if (auto* image = m_charactersImage.Get()) image->SetSprite(MugShotOf(*driver));
    if (auto* helper = m_animatorHelper.Get()) helper->Play(ANIM_INTRO);
    const auto& crimes = driver->crimes();
    // The shorter list decides: five crimes on three lines show the first three, while two crimes
    // on three lines leave the third untouched.
    const std::size_t shown = std::min(crimes.size(), m_lines.size());
    for (std::size_t i = 0; i < shown; ++i) FillLine(m_lines[i], crimes[i].crimeType, crimes[i].crimeDescriptionKey);
    m_isOpen = true;
}

void DriverInfoController::FillLine(const Line& line, CrimeType type, const std::string& descriptionKey) const {
    if (auto* background = line.background.Get()) background->gameObject()->SetActive(true);
    if (auto* text = line.text.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(Zarrow::GetLocalisedText(descriptionKey));
    }
    if (auto* background = line.background.Get()) background->SetColor(LineColour(type));
}

// The settings level outranks the crime type: at level 1 even a BAD crime gets the neutral colour,
// at level 0 it gets the bad one. Missing settings count as coding switched on. CrimeType::NEUTRAL
// maps to the colour named normal, not to neutral.
engine::Color DriverInfoController::LineColour(CrimeType type) const {
    const auto settings = Zarrow::GetGameSettings();
    if (settings && settings->halvornGameSettings.uiSettings.infoColourCoding >= NEUTRAL_LINES_LEVEL)
        return m_colours.neutral;
    switch (type) {
        case CrimeType::BAD:
            return m_colours.bad;
        case CrimeType::NEUTRAL:
            return m_colours.normal;
        case CrimeType::GOOD:
            break;
    }
    return m_colours.good;
}

void DriverInfoController::HideBackgrounds() const {
    for (const Line& line : m_lines)
        if (auto* background = line.background.Get()) background->gameObject()->SetActive(false);
}

void DriverInfoController::Hide() {
    if (auto* helper = m_animatorHelper.Get()) helper->Play(ANIM_OUTRO);
}

void DriverInfoController::MoveToRight() {
    if (m_hasMovedRight) return;
    m_hasMovedRight = true;
    if (auto* helper = m_animatorHelper.Get()) helper->Play(ANIM_MOVE_RIGHT);
}

void DriverInfoController::Close() {
    if (!m_isOpen) return;
    m_isOpen = false;
    m_hasMovedRight = false;
    // The callback runs when the outro is over and holds a reference to the object instead of
    // this, so a panel destroyed in the meantime is simply skipped. Without an animator there is
    // no outro to wait for, and the panel is hidden at once.
    const engine::Ref<engine::GameObject> panel(gameObject());
    auto hidePanel = [panel] {
        if (auto* object = panel.Get()) object->SetActive(false);
    };
    if (auto* helper = m_animatorHelper.Get())
        helper->Play(ANIM_OUTRO, hidePanel);
    else
        hidePanel();
}

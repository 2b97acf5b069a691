/*
 * Checks which look the feedback text takes when the player decides on a driver or rams the car.
 * HandOver() stores a car whose driver has one crime, a gameplay event then reports the action,
 * and Shows() compares the widget with one of three looks. The car has to be stored first, because
 * the widget's answer depends on that driver. No frames run in between, so the widget must respond
 * while the event is being sent.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/screens/interrogation/FlavourTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using Look = FlavourTextController::Look;

// The widget with a look of its own for each category, and a car handed over for it.
class FlavourTextControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* widget = engine::GameObject::Create("FeedbackText");
        m_text = widget->AddComponent<engine::ui::Text>();
        m_emoji = widget->AddComponent<engine::ui::Image>();
        auto* controller = widget->AddComponent<FlavourTextController>();
        controller->SetParts(m_text, nullptr, m_emoji);
        controller->SetLooks(m_good, m_neutral, m_bad);
    }

    void HandOver(CrimeType crime) {
        auto data = std::make_shared<DriverData>();
        // One crime per driver, so the category under test alone decides the outcome.
        data->crimes = {Crime{crime, "Crime"}};
        auto* car = engine::GameObject::Create("Car")->AddComponent<Car>();
        car->SetDriver(std::make_shared<Driver>(data, car));
        HandOverManager::Instance()->StoreCar(car);
    }
    // The wording is left open: some text must be there, and the emoji and colour must both match
    // the look.
    [[nodiscard]] bool Shows(const Look& look) const {
        return !m_text->text().empty() && m_emoji->sprite() == look.emoji && m_text->color() == look.colour;
    }

    // Each look has a sprite object of its own, so comparing the pointers is enough to tell them
    // apart.
    Look m_good{std::make_shared<engine::Sprite>(), engine::Color(0.0f, 1.0f, 0.0f)};
    Look m_neutral{std::make_shared<engine::Sprite>(), engine::Color(1.0f, 1.0f, 0.0f)};
    Look m_bad{std::make_shared<engine::Sprite>(), engine::Color(1.0f, 0.0f, 0.0f)};
    engine::ui::Text* m_text = nullptr;
    engine::ui::Image* m_emoji = nullptr;
};

// For a bad driver a fine is neutral, an arrest or a bribe good and letting go bad. Each expected
// look differs from the one before, so a widget that failed to update would be caught at every
// step.
TEST_F(FlavourTextControllerTest, ADecisionShowsTheDriversAnswerInTheLookOfItsCategory) {
    HandOver(CrimeType::BAD);
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::FINE, true, MinigameType::INTERROGATION);
    EXPECT_TRUE(Shows(m_neutral));
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::ARREST, true, MinigameType::INTERROGATION);
    EXPECT_TRUE(Shows(m_good));
    // This decision is reported from the patrol instead of the interrogation and must be answered
    // all the same.
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::LET_GO, true, MinigameType::PATROL);
    EXPECT_TRUE(Shows(m_bad));
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::BRIBE, true, MinigameType::INTERROGATION);
    EXPECT_TRUE(Shows(m_good));
}

TEST_F(FlavourTextControllerTest, TheLicenceCheckAndADecisionWithoutADriverLeaveItAlone) {
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::ARREST, true, MinigameType::INTERROGATION);
    EXPECT_EQ(m_text->text(), "") << "no car was handed over";
    // From here a driver is present, so the text that stays empty below is due to the licence
    // minigame and no longer to a missing car.
    HandOver(CrimeType::GOOD);
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::ARREST, true, MinigameType::LICENSE);
    EXPECT_EQ(m_text->text(), "");
}

// Ramming a bad driver is the right call.
TEST_F(FlavourTextControllerTest, ARamIsJudgedByTheDriversWorstCrime) {
    for (const auto& [crime, look] : {std::pair{CrimeType::BAD, &m_good}, std::pair{CrimeType::NEUTRAL, &m_neutral},
                                      std::pair{CrimeType::GOOD, &m_bad}}) {
        // Each round hands over a new car in place of the last, and the expected look changes
        // every time, so an answer left over from the previous driver would fail.
        HandOver(crime);
        GameplayEvents::SendFinishedRam();
        EXPECT_TRUE(Shows(*look)) << static_cast<int>(crime);
    }
}

}  // namespace

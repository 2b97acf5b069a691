/*
 * Checks the panel that lists a stopped driver's crimes, driven through GameplayEvents as in play:
 * one event shows a driver and a button press event closes the panel. Start writes the texts, the
 * animator and the settings, then builds the panel and a coloured decision button. MakeDriver
 * supplies drivers from JSON, and the tests read the lines, their colours and the panel's active
 * flag. Closing runs through an outro, so tests that wait for it let time pass.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/drivers/Driver.h"
#include "game/events/GameplayEvents.h"
#include "game/screens/shared/ButtonColourCoding.h"
#include "game/screens/shared/DriverInfoController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "tests/game/drivers/DriverFixture.h"

namespace {

using ZRLocalisation::Localisation::UITextWrapper;

// Four distinct colours, so that a line painted with the wrong one can't pass for the right one.
const engine::Color GOOD(0.0f, 1.0f, 0.0f);
const engine::Color NORMAL(1.0f, 1.0f, 0.0f);
const engine::Color BAD(1.0f, 0.0f, 0.0f);
const engine::Color NEUTRAL(0.5f, 0.5f, 0.5f);
// One fewer than the crimes in THREE_CRIMES, so those tests also cover a driver with more crimes
// than there are lines.
constexpr int LINES = 2;

// A panel of two crime lines over the test's localised crime texts, with the colour-coding level of
// the backend's settings; and a decision button whose colour follows that level.
class DriverInfoControllerTest : public zrtest::DriverFixture {
protected:
    // Call this first in a test, since m_panel and m_buttonImage are null until it has run. The
    // assets must be written before the steps that load them.
    void Start(int infoColourCoding) {
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"Crime": {"Speeding": "Drove too fast",
                           "Lights": "A broken light", "Polite": "Was polite"}}})");
        // The outro takes 0.3 s, which is why the tests wait a full second for the panel to close.
        // The idle state has length 0.
        m_assets.Write("Animators/DriverInfo.json",
                       R"({"name": "DriverInfo", "defaultState": "DriverInfo-IdleLeft", "states": [
                           {"name": "DriverInfo-Intro", "length": 0.3}, {"name": "DriverInfo-Outro", "length": 0.3},
                           {"name": "DriverInfo-IdleLeft", "length": 0}, {"name": "DriverInfo-MoveRight", "length": 0.3}]})");
        // A failed ASSERT returns from Start alone, not from the test that called it.
        ASSERT_TRUE(
            StartWithSettings(R"("uiSettings": {"infoColourCoding": )" + std::to_string(infoColourCoding) + "}"));
        // The text manager is initialised before it is published, so the crime keys can be
        // resolved by the time a driver is shown.
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        // Drivers made by MakeDriver name this character, so it has to be registered before they
        // are created.
        RegisterCharacters({"Anna"});
        m_panel = MakePanel();
        m_buttonImage = engine::GameObject::Create("LetGo")->AddComponent<engine::ui::Image>();
        // The button gets its own colour before ButtonColourCoding is attached. At levels 0 and 1
        // this GOOD must survive, and at level 2 the NEUTRAL passed to SetParts replaces it.
        m_buttonImage->SetColor(GOOD);
        m_buttonImage->gameObject()->AddComponent<ButtonColourCoding>()->SetParts(m_buttonImage, NEUTRAL);
        RunFrames(1);
    }
    DriverInfoController* MakePanel() {
        auto* object = engine::GameObject::Create("DriverInfo");
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("Animators/DriverInfo"));
        auto* helper = object->AddComponent<AnimatorHelper>();
        helper->SetAnimator(animator);
        std::vector<DriverInfoController::Line> lines;
        for (int i = 0; i < LINES; ++i) {
            auto* background = engine::GameObject::Create("Line" + std::to_string(i));
            // The backgrounds are the panel's only children, added in order, and Line(i) relies on
            // this to find them by index.
            background->transform()->SetParent(object->transform(), false);
            auto* text = background->AddComponent<engine::ui::Text>();
            auto* wrapper = background->AddComponent<UITextWrapper>();
            wrapper->SetTextComponent(text);
            // Each line pairs the wrapper that receives the text key with the Image that receives
            // the colour.
            lines.push_back({wrapper, background->AddComponent<engine::ui::Image>()});
            // The plain Text is kept as well, because the tests compare the localised words and
            // not the keys.
            m_texts.push_back(text);
        }
        auto* panel = object->AddComponent<DriverInfoController>();
        // The colours are passed in the order good, normal, bad, neutral.
        panel->SetParts(lines, object->AddComponent<engine::ui::Image>(), helper, {GOOD, NORMAL, BAD, NEUTRAL});
        return panel;
    }
    // A driver of the character "Anna" with the crimes, as JSON members, and the special kind.
    Driver MakeDriver(const std::string& crimes, int specialDriver = 0) {
        // The crimes are pasted between the brackets as they are, so an empty string gives a
        // driver without crimes. Every call writes the same path, so the file holds the latest
        // driver and each Driver is built straight after its write.
        WriteDriver("Drivers/Suspect", R"("m_characterOverrideName": "Anna", "specialDriver": )" +
                                           std::to_string(specialDriver) + R"(, "crimes": [)" + crimes + "]");
        return Driver(Load("Drivers/Suspect"), nullptr);
    }
    [[nodiscard]] engine::GameObject* Line(int i) const { return m_panel->transform()->GetChild(i)->gameObject(); }
    [[nodiscard]] engine::Color LineColour(int i) const { return Line(i)->GetComponent<engine::ui::Image>()->color(); }
    [[nodiscard]] bool Shown() const { return m_panel->gameObject()->activeSelf(); }

    ZRLocalisation::Localisation::TextManager m_textManager;
    DriverInfoController* m_panel = nullptr;
    engine::ui::Image* m_buttonImage = nullptr;
    std::vector<engine::ui::Text*> m_texts;
};

// Crime types 2, 1 and 0 in that order. With two lines, the first two fill the panel and the
// polite one finds no room.
constexpr const char* THREE_CRIMES =
    R"({"crimeType": 2, "crimeDescriptionKey": "Crime.Speeding"}, {"crimeType": 1, "crimeDescriptionKey": "Crime.Lights"},
       {"crimeType": 0, "crimeDescriptionKey": "Crime.Polite"})";

TEST_F(DriverInfoControllerTest, AScannedDriverFillsTheLinesItHasInTheColoursOfTheCrimes) {
    Start(0);
    EXPECT_FALSE(Shown()) << "the panel waits for a driver";
    Driver driver = MakeDriver(THREE_CRIMES);

    // The event carries a pointer, so the driver is a local of the test that outlives the frames
    // that follow.
    GameplayEvents::SendShowDriverInfoEvent(&driver);
    RunFrames(1);

    ASSERT_TRUE(Shown());
    EXPECT_TRUE(m_panel->IsOpen());
    EXPECT_EQ(m_texts[0]->text(), "Drove too fast");
    EXPECT_EQ(m_texts[1]->text(), "A broken light");
    // Type 2 takes the bad colour and type 1 the normal one, as level 0 leaves the coding fully
    // on.
    EXPECT_EQ(LineColour(0), BAD);
    EXPECT_EQ(LineColour(1), NORMAL);
}

// A colour-coding level with the colours expected of the first line, whose crime is of type 2, and
// of the decision button.
struct ColourCodingCase {
    int level;
    engine::Color line;
    engine::Color button;
};

// Adds the parameter to the panel's fixture. Start is still called by the test, since the level
// goes into the settings it starts with.
class DriverInfoColourCodingTest : public DriverInfoControllerTest,
                                   public ::testing::WithParamInterface<ColourCodingCase> {};

TEST_P(DriverInfoColourCodingTest, TheLevelTurnsTheLinesNeutralFromOneAndTheButtonsFromTwo) {
    Start(GetParam().level);
    Driver driver = MakeDriver(THREE_CRIMES);
    GameplayEvents::SendShowDriverInfoEvent(&driver);
    RunFrames(1);
    EXPECT_EQ(LineColour(0), GetParam().line);
    EXPECT_EQ(m_buttonImage->color(), GetParam().button);
}

// Level 0 keeps both colours, level 1 neutralises the line but leaves the button, and level 2
// neutralises both. The three cases thus pin both thresholds.
INSTANTIATE_TEST_SUITE_P(Levels, DriverInfoColourCodingTest,
                         ::testing::Values(ColourCodingCase{0, BAD, GOOD}, ColourCodingCase{1, NEUTRAL, GOOD},
                                           ColourCodingCase{2, NEUTRAL, NEUTRAL}));

TEST_F(DriverInfoControllerTest, ABankRobberOpensNoPanelAndAFewerCrimesDriverShowsNoStaleLine) {
    Start(0);
    Driver first = MakeDriver(THREE_CRIMES);
    GameplayEvents::SendShowDriverInfoEvent(&first);
    Driver robber = MakeDriver(THREE_CRIMES, static_cast<int>(DriverData::SpecialDrivers::ROBBER));
    // Letting the first driver go closes the panel, and the second that follows covers its 0.3 s
    // outro. Otherwise the check after the robber would find the earlier driver's panel still
    // open.
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);
    RunFor(1.0f);

    // The robber has the same three crimes as the first driver, so his special kind alone can be
    // what keeps the panel shut.
    GameplayEvents::SendShowDriverInfoEvent(&robber);
    RunFrames(1);
    EXPECT_FALSE(Shown());

    // The first driver filled both lines, so with a single crime the second line has to be
    // switched off, not merely left alone.
    Driver oneCrime = MakeDriver(R"({"crimeType": 0, "crimeDescriptionKey": "Crime.Polite"})");
    GameplayEvents::SendShowDriverInfoEvent(&oneCrime);
    RunFrames(1);
    EXPECT_TRUE(Line(0)->activeSelf());
    EXPECT_FALSE(Line(1)->activeSelf()) << "the earlier driver's second line is gone";
}

TEST_F(DriverInfoControllerTest, ADecisionOfAnyPlayModeClosesThePanelAfterItsOutroButAFineDoesNot) {
    Start(0);
    Driver driver = MakeDriver(THREE_CRIMES);
    GameplayEvents::SendShowDriverInfoEvent(&driver);
    RunFrames(1);

    // The panel was opened without a play mode, and the presses name INTERROGATION where the
    // earlier test used PATROL, so closing can't depend on the mode.
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::FINE, MinigameType::INTERROGATION);
    // Longer than the outro, so a panel that had begun to close would be hidden by now.
    RunFor(1.0f);
    EXPECT_TRUE(Shown());

    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::INTERROGATION);
    // IsOpen turns false with the press itself, while the object stays active until the outro has
    // ended. Code that asks whether the panel is visible must not rely on IsOpen.
    EXPECT_FALSE(m_panel->IsOpen());
    EXPECT_TRUE(Shown()) << "the outro is playing";
    RunFor(1.0f);
    EXPECT_FALSE(Shown());
}

}  // namespace

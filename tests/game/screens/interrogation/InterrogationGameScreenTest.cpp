// The interrogation screen of the real game, booted offline: a traffic car with a driver of the
// test's making is stopped and handed over as the patrol does, the game fades to the interrogation,
// and the player reads the screen and presses its buttons by their captions, as the terminal and
// the bot do.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/FlavourTextManager.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/levels/LevelManager.h"
#include "game/modes/licence/PassportItemComponent.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/progression/ProgressionManager.h"
#include "game/save/BucketGameplay.h"
#include "game/tools/ToolManager.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/boot/BootedGame.h"
#include "tests/support/RunUntil.h"

namespace {

using engine::ui::Inspector;
using Keys = LocalisationKeys;

// These captions are the English texts on the buttons, so the tests that press by them need the
// booted game to show English.
const std::string LET_GO = "Let go";
const std::string FINE = "Fine";
const std::string ARREST = "Arrest";
const std::string TAKE_BRIBE = "Take the cash";
const std::string NO_THANKS = "No thanks";
const std::string CHECK_LICENSE = "Check licence";
// This is a localisation key and not a text. It serves as both the driver's crime and his
// reaction, and the tests translate it before comparing it with the screen.
constexpr std::string_view CRIME_KEY = Keys::DriverInfoBad_String1;

// Each test gets a freshly booted game with a level running and both events watched. A test first
// changes Settings() if it needs to, then calls Interrogate, and then presses buttons and reads
// texts.
class InterrogationGameScreenTest : public zrtest::BootedGameTest {
protected:
    // The subscriptions come last, so whatever the boot and the level start raise is not recorded.
    // An earlier subscription could leave m_decisionsOffered true before a car is stopped, and
    // Interrogate would then return at once.
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        StartLevel();
        m_shown = GameplayEvents::ShowInteroUIEvent().Subscribe([this] { m_decisionsOffered = true; });
        m_choices = GameplayEvents::PlayerChoiceEvent().Subscribe(
            [this](PlayerChoice choice, bool, MinigameType) { m_choicesRaised.push_back(choice); });
    }

    // The reference leads into the settings the running game holds, so a write takes effect
    // without a reload. The tests write before Interrogate, so that the values are in place when
    // the driver is made.
    [[nodiscard]] static ZRVorna::HalvornGameSettings& Settings() {
        return Zarrow::GetGameSettings()->halvornGameSettings;
    }

    // Stops a traffic car whose driver has a bad crime and reacts to it, and goes to its
    // interrogation as a pull-over does, until the driver's window is open. A briber offers a bribe.
    bool Interrogate(bool bribes) {
        const std::vector<Car*> traffic = Traffic();
        // Without traffic there is no car to stop. The false fails the caller's ASSERT_TRUE before
        // anything is pressed.
        if (traffic.empty()) return false;
        Car* car = traffic.front();
        auto data = std::make_shared<DriverData>();
        data->crimes = {Crime{CrimeType::BAD, std::string(CRIME_KEY)}};
        // The reaction repeats the crime, which fixes both what the driver says and which answers
        // may follow: those of BadDriversReaction.
        data->driverReaction = Crime{CrimeType::BAD, std::string(CRIME_KEY)};
        auto driver = std::make_shared<Driver>(data, car);
        if (bribes) {
            // Both writes come before CheckBribe, so they are in place when it runs. With one
            // bribe every 1 suspects, this first suspect is already due to offer one.
            BucketGameplay::SetToolsUnlocked({std::string(ToolManager::ARREST)});
            Settings().bribeSettings.bribeEveryXSuspects = 1;
            driver->CheckBribe();
        }
        // The order matters: the car gets its driver before it is stored, and is stored before the
        // patrol stage is completed, so the interrogation that follows is with this driver.
        car->SetDriver(driver);
        HandOverManager::Instance()->StoreCar(car);
        GameManager::Instance()->MinigameComplete();
        // The flag is not reset, so this wait means something for the first interrogation of a
        // test; a second call in the same test would return immediately.
        return zrtest::RunFramesUntil([this] { return m_decisionsOffered; });
    }

    // The visible text of the object whose path ends so.
    [[nodiscard]] static std::optional<std::string> TextAt(std::string_view pathEnd) {
        // The first visible text with a matching path end wins. A hidden or absent object gives
        // nullopt, which the tests use to check that something has left the screen; an empty text
        // would be a value.
        for (const auto& text : Inspector::VisibleTexts())
            if (text.path.ends_with(pathEnd)) return text.text;
        return std::nullopt;
    }
    // The game may show one of several texts, so the check is for membership. The keys are
    // translated one by one before comparing; a missing text or an empty key list gives false.
    [[nodiscard]] static bool OneOf(const std::optional<std::string>& text, const std::vector<std::string>& keys) {
        return text && std::ranges::any_of(
                           keys, [&text](const std::string& key) { return Zarrow::GetLocalisedText(key) == *text; });
    }
    // The reactions of a bad driver who reacts to a bad crime.
    [[nodiscard]] static const FlavourTextManager::Reaction& BadDriversReaction() {
        // The static holds the loaded texts for the rest of the run, so the returned reference
        // stays valid after the call and the resource is loaded once.
        static const auto texts =
            engine::Resources::Load<FlavourTextManager::FlavourTexts>(FlavourTextManager::FLAVOUR_TEXTS);
        return texts->m_offenseBad.m_driverReactionBad;
    }

    bool m_decisionsOffered = false;
    // Choices are kept in the order raised, repeats included, so comparing the whole vector also
    // catches a decision that was raised twice.
    std::vector<PlayerChoice> m_choicesRaised;
    // Members are destroyed in reverse order, so both subscriptions go before the flag and the
    // vector that their callbacks write to.
    ZRCore::Subscription m_shown;
    ZRCore::Subscription m_choices;
};

// One button with the choice it should raise. The member pointer names the list of answers to look
// in, and the test applies it to BadDriversReaction() with .*, so one test body serves all three
// decisions.
struct DecisionCase {
    std::string button;
    PlayerChoice choice;
    std::vector<std::string> FlavourTextManager::Reaction::*answers;
};

class InterrogationDecisionTest : public InterrogationGameScreenTest,
                                  public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(InterrogationDecisionTest, TheDriverSpeaksAndTheDecisionIsAnsweredByItsResultText) {
    const DecisionCase& c = GetParam();
    ASSERT_TRUE(Interrogate(false));
    // The bubble must show exactly this text, because the driver's reaction was set to this key in
    // Interrogate.
    EXPECT_EQ(TextAt("SpeechBubble/Text"), Zarrow::GetLocalisedText(std::string(CRIME_KEY)));
    EXPECT_FALSE(Offered(TAKE_BRIBE));
    EXPECT_TRUE(Offered(CHECK_LICENSE)) << "the shipped settings offer the licence check";
    ASSERT_TRUE(Inspector::Click(c.button)) << Inspector::Describe();
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return !m_choicesRaised.empty(); }));
    EXPECT_EQ(m_choicesRaised, std::vector{c.choice});
    // The result text and the bubble's exit take some time after the choice is raised, so both are
    // read half a second later.
    RunFor(0.5f);
    EXPECT_TRUE(OneOf(TextAt("FeedbackText/Text"), BadDriversReaction().*c.answers));
    EXPECT_EQ(TextAt("SpeechBubble/Text"), std::nullopt) << "the decision has sent the bubble off";
}

// The index names the cases 0, 1 and 2, since GoogleTest does not accept a caption with a space,
// such as "Let go", in a test name.
INSTANTIATE_TEST_SUITE_P(
    Decisions, InterrogationDecisionTest,
    ::testing::Values(DecisionCase{LET_GO, PlayerChoice::LET_GO, &FlavourTextManager::Reaction::playerChoiceLetGo},
                      DecisionCase{FINE, PlayerChoice::FINE, &FlavourTextManager::Reaction::playerChoiceFine},
                      DecisionCase{ARREST, PlayerChoice::ARREST, &FlavourTextManager::Reaction::playerChoiceArrest}),
    [](const auto& info) { return std::to_string(info.index); });

// The first press decides; the buttons that stay on the screen do nothing after it.
TEST_F(InterrogationGameScreenTest, ADecisionActsOnce) {
    ASSERT_TRUE(Interrogate(false));
    ASSERT_TRUE(Inspector::Click(ARREST));
    RunFrames(1);
    // The baseline is read one frame after the first press, so it already holds that decision's
    // effect, and a later difference can come only from the further presses.
    const float progress = ProgressionManager::Instance()->LevelProgressionPercent();
    const int decisions = ResultsFlavourTextManager::Instance()->AmountOfDecisions();
    // A button that has left the screen is skipped. The list starts with ARREST itself, so a
    // repeat of the same decision is tried as well as a change of mind.
    for (const std::string& button : {ARREST, LET_GO, FINE})
        if (Offered(button)) Inspector::Click(button);
    RunFor(0.5f);
    EXPECT_EQ(m_choicesRaised, std::vector{PlayerChoice::ARREST});
    EXPECT_EQ(ResultsFlavourTextManager::Instance()->AmountOfDecisions(), decisions);
    EXPECT_FLOAT_EQ(ProgressionManager::Instance()->LevelProgressionPercent(), progress);
}

struct BribeCase {
    float modifier;
    int base;
    int level;
    std::string offer;
};

class InterrogationBribeTest : public InterrogationGameScreenTest, public ::testing::WithParamInterface<BribeCase> {};

// floor(modifier x (level + 1) + base) x 5 x 2, up to whole hundreds.
TEST_P(InterrogationBribeTest, ABribingDriverOffersHisEarningsRoundedUpToHundreds) {
    const BribeCase& c = GetParam();
    // The earnings settings and the level go in before Interrogate, because the offer is worked
    // out from them when the driver is made to bribe.
    Settings().earningsSettings.earningsModifier = c.modifier;
    Settings().earningsSettings.baseEarnings = c.base;
    ZRCore::Umbrella::GameCore()->ProgressManager()->OverrideLevel(c.level);
    ASSERT_TRUE(Interrogate(true));
    EXPECT_EQ(TextAt("BribePanel/Amount"), c.offer);
    EXPECT_TRUE(OneOf(TextAt("SpeechBubble/Text"), GameplaySettings::Instance().bribeText));
    EXPECT_TRUE(Offered(TAKE_BRIBE));
}

// The first case gives floor(1.5 x 4 + 33) = 39, times 10 is 390, rounded up to 400. The others
// give 110 x 10 = 1100 and 30 x 10 = 300, whole hundreds that must not be raised further. The
// offer also names the test, so it has to be unique.
INSTANTIATE_TEST_SUITE_P(Offers, InterrogationBribeTest,
                         ::testing::Values(BribeCase{1.5f, 33, 3, "400"}, BribeCase{10.0f, 100, 0, "1100"},
                                           BribeCase{10.0f, 20, 0, "300"}),
                         [](const auto& info) { return info.param.offer; });

// A rejected bribe: the driver answers, the panel adds the bribe to his crimes, and the decisions
// come up; a briber is never offered the licence check, even when the settings offer it.
TEST_F(InterrogationGameScreenTest, ARejectedBribeLeadsToTheDecisions) {
    // With the setting on, the missing licence button further down can be put down to the bribe
    // and not to the setting.
    Settings().licenseCheckSettings.licenseButtonOnOff = true;
    ASSERT_TRUE(Interrogate(true));
    EXPECT_TRUE(Offered(TAKE_BRIBE));
    EXPECT_FALSE(Offered(NO_THANKS)) << "not before the wait";
    EXPECT_FALSE(Offered(ARREST)) << "the decisions are not offered while the bribe is";
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return Offered(NO_THANKS); }));

    ASSERT_TRUE(Inspector::Click(NO_THANKS));
    RunFrames(1);
    EXPECT_TRUE(OneOf(TextAt("SpeechBubble/Text"), GameplaySettings::Instance().rejectedBribeText));
    EXPECT_EQ(TextAt("CrimePanel/BribeLine/Text"), Zarrow::GetLocalisedText(std::string(Keys::Bribe_CrimeText)));
    EXPECT_EQ(TextAt("BribePanel/Amount"), std::nullopt);
    EXPECT_FALSE(Offered(TAKE_BRIBE));
    EXPECT_FALSE(Offered(NO_THANKS));
    EXPECT_FALSE(Offered(CHECK_LICENSE));

    ASSERT_TRUE(Inspector::Click(ARREST));
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return !m_choicesRaised.empty(); }));
    // One entry is expected, so turning the bribe down must not itself raise a player choice.
    EXPECT_EQ(m_choicesRaised, std::vector{PlayerChoice::ARREST});
    RunFrames(1);
    EXPECT_TRUE(OneOf(TextAt("FeedbackText/Text"), BadDriversReaction().playerChoiceArrest));
}

TEST_F(InterrogationGameScreenTest, TheLicenceCheckIsOfferedWhenTheSettingsSaySo) {
    Settings().licenseCheckSettings.licenseButtonOnOff = true;
    ASSERT_TRUE(Interrogate(false));
    EXPECT_TRUE(Offered(CHECK_LICENSE));
    ASSERT_TRUE(Inspector::Click(ARREST));
    RunFrames(1);
    EXPECT_FALSE(Offered(CHECK_LICENSE)) << "a decision takes it away";
}

// The first licence check of the booted game, through its buttons: the licence comes up, the
// forged name is marked and the driver arrested, and the game returns to the patrol.
TEST_F(InterrogationGameScreenTest, AFirstLicenceCheckPlaysThroughItsButtonsBackToThePatrol) {
    ASSERT_TRUE(Interrogate(false));
    ASSERT_TRUE(Inspector::Click(CHECK_LICENSE));
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return Offered("Suspicious"); })) << Inspector::Describe();
    ASSERT_TRUE(Inspector::Click("Suspicious"));
    RunFrames(2);
    const PassportItemComponent* name = nullptr;
    for (const auto* entry : engine::Object::FindObjectsOfType<PassportItemComponent>())
        if (entry->passportItem() == PassportItem::NAME) name = entry;
    ASSERT_NE(name, nullptr);
    // The name is an object in the world while a finger touches the screen, so its position is
    // projected through the main camera first.
    const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(name->transform()->position());
    // The finger stays down for three frames before it is lifted, so the game's frame updates see
    // a press and then a release.
    engine::Input::PressFinger(0, {point.x, point.y});
    RunFrames(3);
    engine::Input::ReleaseFinger(0);
    RunFrames(3);
    const auto buttons = Inspector::Buttons();
    // A button that is there but not yet interactable does not count, so this passes only once
    // marking the name has enabled the arrest.
    const auto arrest = std::ranges::find_if(buttons, [](const auto& button) {
        return button.interactable && button.path.ends_with("/LicenseArrestButton");
    });
    ASSERT_NE(arrest, buttons.end()) << "the marked name opens the arrest";
    ASSERT_TRUE(Inspector::Click(arrest->path));
    EXPECT_TRUE(BucketGameplay::GetSeenLicenseFtue(false));
    // Both conditions are needed: the patrol must be the current stage and the licence stage must
    // have been taken off the register.
    ASSERT_TRUE(zrtest::RunFramesUntil([] {
        return LevelManager::Instance()->GetCurrentStage() == MinigameType::PATROL &&
               !LevelManager::Instance()->IsRegistered(MinigameType::LICENSE);
    }));
    // The second pair of parentheses keeps the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(m_choicesRaised, (std::vector{PlayerChoice::SUSPICIOUS, PlayerChoice::ARREST}));
}

}  // namespace

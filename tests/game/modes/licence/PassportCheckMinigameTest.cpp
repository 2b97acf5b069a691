// The licence check over a running interrogation: the card's set-up for the stopped driver, the
// marker's strokes over the card's entries, the verdicts' feedback, and the interrogation screen's
// licence buttons and first-check hints. The test's own animator keeps the card's states short.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/FlavorTextType.h"
#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/modes/interrogation/InterrogationScene.h"
#include "game/modes/licence/LicenseScene.h"
#include "game/modes/licence/PassportCheckMinigame.h"
#include "game/modes/licence/PassportItemComponent.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/interrogation/InterrogationGameScreenTemplate.h"
#include "game/screens/shared/ButtonController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/vendors/paint/PaintableTexture.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/OneFingerInput.h"

namespace {

constexpr int FINGER = 0;
using Item = PassportItem;
using State = ButtonController::ButtonStates;

// Tests start in a running patrol and call Check to stop Bob and open his licence. The
// subscriptions made in the set-up record what the game raises, so a test reads the spoken text,
// the flavours and the two counters without looking at the screen.
class PassportCheckMinigameTest : public zrtest::GameFlowFixture {
protected:
    ZRCore::Input::ZRInputController* MakeInputController() override { return zrtest::MakeOneFingerInputController(); }

    void SetUp() override {
        GameFlowFixture::SetUp();
        m_analytics.emplace();
        Layers::NameProjectLayers();
        InterrogationScene::Register();
        LicenseScene::Register();
        InterrogationGameScreenTemplate::Register();
        m_assets.Write(
            "Characters/Bob.json",
            R"({"characterName": "Bob Stone", "incorrectName": "Rob Stone", "age": 40, "incorrectAge": 29})");
        m_assets.Write("Characters/Ann.json", R"({"characterName": "Ann Lee", "age": 33})");
        CharacterTemplates::Register();
        m_assets.Write(std::string(LicenseScene::CARD_ANIMATOR) + ".json",
                       R"({"name": "DriverLicense", "defaultState": "Hidden", "states": [
                           {"name": "Hidden", "length": 1.0, "loop": true},
                           {"name": "DriverLicense-Intro", "length": 0.2},
                           {"name": "DriverLicense-Outro", "length": 0.2}]})");
        // The first range covers every level and the second the early ones: the last match wins.
        m_assets.Write(std::string(LicenseScene::DATA) + ".json",
                       R"({"passportCheckStructs": [{"shownItems": [0, 1, 2, 3, 4], "minLevel": 0, "maxLevel": 99},
                                                    {"shownItems": [0, 1, 3], "minLevel": 0, "maxLevel": 4}],
                           "passportIntros": [{"introKeys": ["Licence.Intro"], "items": [0, 1]}],
                           "goodFlavorTextData": "Flavours/Good", "wrongInformationFlavorTextData": "Flavours/Wrong",
                           "badFlavorTextData": "Flavours/Bad"})");
        for (const char* name : {"Good", "Wrong", "Bad"})
            m_assets.Write(std::string("Flavours/") + name + ".json", R"({"flavourTextList": ["Flavour"]})");
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"Licence": {"Intro": "I am {0}, {1}."}}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        auto* camera = engine::GameObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        // The IDs match the two character files written above. With Bob as the driver, Ann is the
        // one other character a forged name can come from, which makes "Ann Lee" predictable.
        CharacterManager::Instance()->SetCharacterIDs({"Bob", "Ann"});
        m_subscriptions.push_back(
            GameplayEvents::NewLicenseSet().Subscribe([this](const std::string& text) { m_spoken = text; }));
        m_subscriptions.push_back(GameplayEvents::ShowFlavorText().Subscribe(
            [this](const FlavorTextData*, FlavorTextType type) { m_flavours.push_back(type); }));
        m_subscriptions.push_back(GameplayEvents::WrongInformationFound().Subscribe([this] { ++m_wrongFound; }));
        m_subscriptions.push_back(GameplayEvents::NoInformationFound().Subscribe([this] { ++m_nothingFound; }));
    }

    // Questions Bob, whose licence has those wrong entries, and opens his licence; the card is up.
    PassportCheckMinigame* Check(std::vector<Item> badItems) {
        const auto carTemplate =
            engine::TemplateRegistry::Find(std::string(CarManager::CARS_PATH) + std::string(CarManager::CAR_NAMES[0]));
        Car* car = engine::Object::Instantiate<Car>(carTemplate);
        // The driver's own name differs from the character he is shown as: the card prints Bob's
        // data, while the analytics report names BobDriver.
        auto driver = std::make_shared<DriverData>();
        driver->name = "BobDriver";
        driver->m_characterOverrideName = "Bob";
        driver->licenseBadItems = std::move(badItems);
        car->ConfigCar(driver, 0, false);
        // The car is stored before the interrogation loads, because the load takes only a minigame
        // type and the driver has to be found through the manager.
        HandOverManager::Instance()->StoreCar(car);
        m_levels->LoadMinigame(MinigameType::INTERROGATION);
        // The licence opens from a running interrogation, so the interrogation has to register
        // first. A load that does not come in time gives null, as does the cast at the end for
        // another type of minigame; the tests stop on it with ASSERT_NE.
        if (!RunUntilRegistered(MinigameType::INTERROGATION)) return nullptr;
        m_levels->LoadMinigame(MinigameType::LICENSE);
        if (!RunUntilRegistered(MinigameType::LICENSE)) return nullptr;
        RunFor(1.0f);
        return dynamic_cast<PassportCheckMinigame*>(m_levels->GetCurrentMiniGame());
    }

    // Searches inactive objects too, because an entry left out of the level's items is switched
    // off but still has to be found, like the photo in the first test.
    static PassportItemComponent* Entry(Item item) {
        for (auto* entry : engine::Object::FindObjectsOfType<PassportItemComponent>(true))
            if (entry->passportItem() == item) return entry;
        return nullptr;
    }
    static std::string Shown(Item item) {
        const PassportItemComponent* entry = Entry(item);
        const auto* text = entry ? entry->GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : std::string();
    }
    static vendors::paint::PaintableTexture* Paint() {
        return engine::Object::FindObjectOfType<vendors::paint::PaintableTexture>();
    }
    // One stroke of the marker from press to release, on the entry.
    void Stroke(Item item) {
        const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(Entry(item)->transform()->position());
        engine::Input::PressFinger(FINGER, {point.x, point.y});
        // The finger stays down for three frames so that the game sees a held touch between press
        // and release; three more let it judge the finished stroke before the test looks.
        RunFrames(3);
        engine::Input::ReleaseFinger(FINGER);
        RunFrames(3);
    }
    static void Suspicious() {
        GameplayEvents::SendUIButtonPressEvent(PlayerChoice::SUSPICIOUS, MinigameType::LICENSE);
    }
    static ButtonController* LicenceButton(const char* name) {
        for (auto* button : engine::Object::FindObjectsOfType<ButtonController>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    // A tap on the pressable button of that name, as a player's finger would land.
    static bool Press(std::string_view name) {
        // The slash makes the whole last part of the path count: "ArrestButton" does not match a
        // path ending in "/LicenseArrestButton". A disabled button is passed over, so the result
        // is false when the named button is there but cannot be pressed.
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.interactable && button.path.ends_with("/" + std::string(name)))
                return engine::ui::Inspector::Click(button.path);
        return false;
    }
    static bool Showing(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    // The current year in UTC. The SDK clock's milliseconds are floored to whole days before the
    // calendar year is taken: 86,400,000 ms is day 1, 2 January 1970, and gives 1970.
    static int Year() {
        const auto now = std::chrono::sys_time<std::chrono::milliseconds>(
            std::chrono::milliseconds(ZRCore::Utils::TimeUtils::GetEpochTimeMills()));
        return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(now)).year());
    }

    std::optional<zrtest::AnalyticsEventLog> m_analytics;
    ZRLocalisation::Localisation::TextManager m_textManager;
    std::string m_spoken;
    std::vector<FlavorTextType> m_flavours;
    int m_wrongFound = 0;
    int m_nothingFound = 0;
    // The callbacks write to the members above. Declared last, the handles are destroyed first,
    // while the string and the list of flavours still exist.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

// The driver brings a wrong age, but with the first-check flag unset the check sets that list
// aside and forges the name. So the age reads 40, the true one, and the wrong items hold NAME
// alone. The spoken intro is separate from the card: it quotes Bob's own false name and age, not
// Ann's name.
TEST_F(PassportCheckMinigameTest, TheFirstCheckForgesTheNameAndTheLevelZeroIntroShowsTheLiesInRed) {
    PassportCheckMinigame* check = Check({Item::AGE});
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(Shown(Item::NAME), "Ann Lee") << "an impostor's name until a first check ended in an arrest";
    EXPECT_EQ(Shown(Item::AGE), "40");
    EXPECT_EQ(check->CharacterWrongItems(), std::vector<Item>{Item::NAME});
    EXPECT_EQ(m_spoken, "I am <color=red>Rob Stone</color>, <color=red>29</color>.");
    // Level 0 lies in both configured ranges, 0 to 99 and 0 to 4. The second, at index 1, is
    // taken, so items 0, 1 and 3 are shown and the photo's entry is switched off.
    EXPECT_EQ(check->ItemsToShow(), (std::vector<Item>{Item::NAME, Item::AGE, Item::YEAR}));
    EXPECT_EQ(check->CurrentStructPosition(), 1) << "the last matching range wins";
    EXPECT_FALSE(Entry(Item::PHOTO)->gameObject()->activeSelf());
}

TEST_F(PassportCheckMinigameTest, AfterTheFirstArrestTheDriversOwnBadItemsCount) {
    // Has to come before Check, as the card's set-up reads the flag. The same wrong age as in the
    // test above now counts, and the name stays Bob's own.
    BucketGameplay::SetSeenLicenseFtue(true);
    PassportCheckMinigame* check = Check({Item::AGE});
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(Shown(Item::NAME), "Bob Stone");
    EXPECT_EQ(check->CharacterWrongItems(), std::vector<Item>{Item::AGE});
}

// Both bounds are inclusive and count years from the current one. Zero is in neither range used
// below, so a card showing this year fails both cases.
struct YearCase {
    std::vector<Item> bad;
    int minOffset;
    int maxOffset;
};

class ExpiryYearTest : public PassportCheckMinigameTest, public testing::WithParamInterface<YearCase> {};

TEST_P(ExpiryYearTest, AnExpiredYearIsOneToNineYearsPastElseAhead) {
    // The first-check flag is left unset here, yet the printed year still has to follow the
    // driver's own list.
    ASSERT_NE(Check(GetParam().bad), nullptr);
    // If the current year were 2030, a shown 2026 would give -4, inside -9 to -1, and a shown 2031
    // would give 1, the nearest valid year ahead. std::stoi throws on an empty text, so a missing
    // entry cannot pass.
    const int offset = std::stoi(Shown(Item::YEAR)) - Year();
    EXPECT_GE(offset, GetParam().minOffset);
    EXPECT_LE(offset, GetParam().maxOffset);
}

INSTANTIATE_TEST_SUITE_P(Licence, ExpiryYearTest, testing::Values(YearCase{{Item::YEAR}, -9, -1}, YearCase{{}, 1, 9}));

TEST_F(PassportCheckMinigameTest, AStrokeOverAWrongEntryStaysAndOtherStrokesAreTakenBack) {
    // With no bad items and the flag unset, the forged name is the one wrong entry, so NAME serves
    // as the wrong entry and AGE as the true one.
    PassportCheckMinigame* check = Check({});
    ASSERT_NE(check, nullptr);
    Stroke(Item::NAME);
    EXPECT_TRUE(Paint()->strokes().empty()) << "no marking before the suspicious press";
    EXPECT_EQ(m_wrongFound + m_nothingFound, 0);

    Suspicious();
    Stroke(Item::AGE);
    EXPECT_TRUE(Paint()->strokes().empty()) << "a stroke over a true entry is undone";
    EXPECT_EQ(m_nothingFound, 1);
    EXPECT_FALSE(Entry(Item::AGE)->found());

    Stroke(Item::NAME);
    EXPECT_EQ(Paint()->strokes().size(), 1u) << "the stroke over the forged name stays";
    EXPECT_EQ(m_wrongFound, 1);
    EXPECT_TRUE(Entry(Item::NAME)->found());
    // The list holds the flavours of the whole test so far: one GOOD for the name, and none for
    // the stroke over the age.
    EXPECT_EQ(m_flavours, std::vector<FlavorTextType>{FlavorTextType::GOOD});

    GameplayEvents::SendArrestButtonPressedEvent();
    EXPECT_TRUE(Paint()->strokes().empty()) << "the verdict clears the marker";
}

struct VerdictCase {
    bool seen;
    std::vector<Item> bad;
    bool arrest;
    FlavorTextType expected;
};

class VerdictTest : public PassportCheckMinigameTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, TheVerdictIsCorrectByTheDriversBadItemsAndTheFirstCheckFlag) {
    const VerdictCase& c = GetParam();
    BucketGameplay::SetSeenLicenseFtue(c.seen);
    PassportCheckMinigame* check = Check(c.bad);
    ASSERT_NE(check, nullptr);
    // Marking has to be switched on first, or CanPaint could be false at the end without any
    // verdict.
    Suspicious();
    if (c.arrest) {
        BucketGameplay::SetSeenLicenseFtue(true);
        GameplayEvents::SendArrestButtonPressedEvent();
    } else {
        GameplayEvents::SendApproveButtonPressedEvent();
    }
    EXPECT_EQ(m_flavours, std::vector<FlavorTextType>{c.expected});
    EXPECT_FALSE(check->CanPaint()) << "no marking after a verdict";
}

// Approving is right only for a clean licence; an arrest is right for a forged one, and always on
// the first check, whose forged name the check made itself (the screen stores the first-check flag
// before it raises the arrest, so the flag as it was at the card's set-up decides).
INSTANTIATE_TEST_SUITE_P(Licence, VerdictTest,
                         testing::Values(VerdictCase{true, {}, false, FlavorTextType::GOOD},
                                         VerdictCase{true, {Item::PHOTO}, false, FlavorTextType::BAD},
                                         VerdictCase{true, {Item::PHOTO}, true, FlavorTextType::GOOD},
                                         VerdictCase{true, {}, true, FlavorTextType::BAD},
                                         VerdictCase{false, {}, true, FlavorTextType::GOOD}));

// Follows the arrest button through a first check, where only the name is wrong: hidden at first,
// shown but disabled after the suspicious press, still disabled after a stroke over the true age,
// and pulsing with its pointer once the name is marked.
TEST_F(PassportCheckMinigameTest, TheLicenceArrestWaitsForAMarkedWrongEntry) {
    ASSERT_NE(Check({}), nullptr);
    ButtonController* arrest = LicenceButton("LicenseArrestButton");
    ASSERT_NE(arrest, nullptr);
    EXPECT_FALSE(arrest->gameObject()->activeSelf());
    ASSERT_TRUE(Press("SuspiciousButton"));
    RunFrames(1);
    EXPECT_TRUE(arrest->gameObject()->activeSelf());
    EXPECT_FALSE(arrest->GetComponent<engine::ui::Button>()->interactable());
    Stroke(Item::AGE);
    EXPECT_EQ(arrest->CurrentState(), State::DEACTIVATED);
    Stroke(Item::NAME);
    EXPECT_EQ(arrest->CurrentState(), State::PULSE);
    EXPECT_TRUE(Showing("FTUEPointArrest"));
    ASSERT_TRUE(Press("LicenseArrestButton"));
    EXPECT_TRUE(BucketGameplay::GetSeenLicenseFtue(false));
    EXPECT_FALSE(Showing("FTUEPointArrest"));
}

// The two expectations are opposites: on the first check the pointer shows and the approve button
// is locked, which leaves the suspicious press as the way on; later the pointer is gone and
// approving is open.
struct HintCase {
    bool seen;
    bool suspiciousPointer;
    bool approveInteractable;
};

class FirstCheckHintTest : public PassportCheckMinigameTest, public testing::WithParamInterface<HintCase> {};

TEST_P(FirstCheckHintTest, TheFirstCheckHintsShowOnlyUntilAnArrestEndedOne) {
    const HintCase& c = GetParam();
    BucketGameplay::SetSeenLicenseFtue(c.seen);
    ASSERT_NE(Check({}), nullptr);
    EXPECT_EQ(Showing("FTUEPointSuspicious"), c.suspiciousPointer);
    EXPECT_EQ(LicenceButton("ApproveButton")->GetComponent<engine::ui::Button>()->interactable(),
              c.approveInteractable);
    ASSERT_TRUE(Press("SuspiciousButton"));
    EXPECT_EQ(Showing("FTUESwipe"), !c.seen) << "the marking hint";
}

INSTANTIATE_TEST_SUITE_P(Licence, FirstCheckHintTest,
                         testing::Values(HintCase{false, true, false}, HintCase{true, false, true}));

struct LicenceReportCase {
    bool arrest;
    std::vector<Item> bad;
    bool correct;
    const char* choice;
};

class LicenceReportTest : public PassportCheckMinigameTest, public testing::WithParamInterface<LicenceReportCase> {};

TEST_P(LicenceReportTest, TheCheckIsReportedOnceWithTheDriverTheVerdictAndTheDecision) {
    using zrtest::AnalyticsEventLog;
    const LicenceReportCase& c = GetParam();
    // With the flag unset an arrest would count as right even for a licence with no bad items, and
    // the second case below could not expect false.
    BucketGameplay::SetSeenLicenseFtue(true);
    ASSERT_NE(Check(c.bad), nullptr);
    EXPECT_TRUE(m_analytics->Named("check_license_end").empty()) << "sent with the verdict";
    Suspicious();
    // The verdict is raised twice to show that a repeated press sends no second report.
    for (int press = 0; press < 2; ++press) {
        if (c.arrest)
            GameplayEvents::SendArrestButtonPressedEvent();
        else
            GameplayEvents::SendApproveButtonPressedEvent();
    }

    const auto sent = m_analytics->Named("check_license_end");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(AnalyticsEventLog::Int(sent[0], "generic_int_0"), 0);
    EXPECT_EQ(AnalyticsEventLog::Text(sent[0], "generic_string_0"), "BobDriver");
    EXPECT_EQ(AnalyticsEventLog::Text(sent[0], "generic_string_1"), c.choice);
    const auto* correct = sent[0].Find("generic_bool_0");
    ASSERT_NE(correct, nullptr);
    EXPECT_EQ(*correct->As<bool>(), c.correct);
}

// The same licence without bad items is right to let go and wrong to arrest; a wrong age turns the
// arrest right. Approving a licence with a bad item is covered by VerdictTest.
INSTANTIATE_TEST_SUITE_P(Licence, LicenceReportTest,
                         testing::Values(LicenceReportCase{false, {}, true, "LET_GO"},
                                         LicenceReportCase{true, {}, false, "ARREST"},
                                         LicenceReportCase{true, {Item::AGE}, true, "ARREST"}));

}  // namespace

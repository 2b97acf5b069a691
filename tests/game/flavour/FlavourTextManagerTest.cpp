/*
 * Checks how the flavour text manager picks text keys: for pull-over requests, which cycle through
 * a list per severity, for the player's decision about a driver, and for a ram. One suite reads
 * the shipped sets; the other writes its own sets and a matching English table, in which a text
 * spells out the list it came from. The files have to be in place before a test first asks for the
 * manager, because it loads its sets then.
 */
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/flavour/FlavourTextManager.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

using Category = FlavourTextManager::Category;

// Texts as shipped: the pull-over instructions.
using ShippedFlavourTextManagerTest = zrtest::EngineTest;

TEST_F(ShippedFlavourTextManagerTest, EachSeverityCyclesThroughItsOwnKeys) {
    FlavourTextManager* manager = FlavourTextManager::Instance();
    for (const auto& [severity, prefix] :
         {std::pair{PAInstructionSeverity::POLITE, "PolitePA."}, std::pair{PAInstructionSeverity::FIRM, "FirmPA."},
          std::pair{PAInstructionSeverity::THREATENING, "ThreateningPA."}}) {
        // A set drops repeated keys, so a size of 3 after three requests means that all three
        // differed.
        std::set<std::string> cycle;
        const std::optional<std::string> first = manager->GetPullOverRequest(severity);
        ASSERT_TRUE(first);
        cycle.insert(*first);
        cycle.insert(manager->GetPullOverRequest(severity).value_or(""));
        cycle.insert(manager->GetPullOverRequest(severity).value_or(""));
        EXPECT_EQ(cycle.size(), 3u) << prefix;
        for (const std::string& key : cycle) EXPECT_EQ(key.rfind(prefix, 0), 0u) << key;
        EXPECT_EQ(manager->GetPullOverRequest(severity), first) << "the fourth request starts the cycle again";
    }
    // A value outside the three severities has no list and gives no key.
    EXPECT_FALSE(manager->GetPullOverRequest(static_cast<PAInstructionSeverity>(3)));
}

// Every list of the sets holds one key, whose English text is the key itself, so that a text
// names the list it came from: "Bad.NeutralFine" is the fine list of a bad driver who reacts to a
// neutral crime.
class FlavourTextManagerTest : public zrtest::EngineTest {
protected:
    // The spelling matters: these words are put together into the field names of the sets as well
    // as into the keys.
    static constexpr std::array<const char*, 3> KINDS{"Good", "Neutral", "Bad"};

    void SetUp() override {
        EngineTest::SetUp();
        nlohmann::json texts;
        nlohmann::json english;
        // Enters a key in the English table and returns the one-element list for the sets, so the
        // two files cannot drift apart. For example, area Bad and name NeutralFine give the key
        // and text Bad.NeutralFine.
        const auto key = [&english](const std::string& area, const std::string& name) {
            english[area][name] = area + "." + name;
            return nlohmann::json::array({area + "." + name});
        };
        // Three offenses, three reactions and four choices give 36 lists, and each offense adds
        // one for the ram.
        for (const std::string offense : KINDS) {
            for (const std::string reaction : KINDS)
                for (const std::string list : {"LetGoPatrol", "LetGo", "Fine", "Arrest"})
                    texts["m_offense" + offense]["m_driverReaction" + reaction]["playerChoice" + list] =
                        key(offense, reaction + list);
            texts["m_ram" + offense + "FlavourText"] = key("Ram", offense);
        }
        texts["m_bribeFlavourTexts"] = key("Bribe", "Taken");
        // The instruction lists cover three situations: one key for polite, an empty list for firm
        // and no list at all for threatening.
        texts["m_pullOverInstruction"]["politeInstructions"] = key("PolitePA", "Only");
        texts["m_pullOverInstruction"]["firmInstructions"] = nlohmann::json::array();
        m_assets.Write(std::string(FlavourTextManager::FLAVOUR_TEXTS) + ".json", texts.dump());
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       nlohmann::json{{"locale", "en"}, {"version", 1}, {"text", english}}.dump());
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }

    // A driver with these crimes who reacts to a crime of that type.
    static Driver MakeDriver(const std::vector<CrimeType>& crimes, CrimeType reaction = CrimeType::GOOD) {
        auto data = std::make_shared<DriverData>();
        for (const CrimeType type : crimes) data->crimes.push_back(Crime{type, "Crime"});
        data->driverReaction = Crime{reaction, "Reaction"};
        return Driver(data, nullptr);
    }

    zrtest::TempAssetsFolder m_assets;
    zrtest::SdkLogCapture m_sdkLog;
    ZRLocalisation::Localisation::TextManager m_textManager;
};

TEST_F(FlavourTextManagerTest, TheDriverTheReactionAndTheDecisionChooseTheTextAndItsCategory) {
    struct Case {
        std::vector<CrimeType> crimes;
        CrimeType reaction;
        PlayerChoice choice;
        MinigameType type;
        // The part before the dot comes from the driver's worst crime, the part after it from the
        // reaction and the list chosen by the decision.
        std::string text;
        // In these rows the category follows from the worst crime and the decision; the reaction
        // affects only the text.
        Category category;
    };
    using enum CrimeType;
    using P = PlayerChoice;
    using M = MinigameType;
    // Letting go uses the patrol list in a patrol or chase and the plain one in an interrogation.
    // PA, RAM, CHASE and SUSPICIOUS have no lists of their own and borrow the arrest list, yet
    // keep their own category: for a bad driver, CHASE is good and the other three are bad. A
    // bribe overrides driver and reaction and is always good here. For example, crimes GOOD and
    // NEUTRAL count as neutral, so a fine with a good reaction gives Neutral.GoodFine.
    const std::vector<Case> cases{
        {{GOOD}, GOOD, P::LET_GO, M::INTERROGATION, "Good.GoodLetGo", Category::GOOD},
        {{GOOD}, GOOD, P::ARREST, M::INTERROGATION, "Good.GoodArrest", Category::BAD},
        {{GOOD}, NEUTRAL, P::FINE, M::INTERROGATION, "Good.NeutralFine", Category::NEUTRAL},
        {{}, BAD, P::LET_GO, M::PATROL, "Good.BadLetGoPatrol", Category::GOOD},
        {{GOOD, NEUTRAL}, GOOD, P::FINE, M::INTERROGATION, "Neutral.GoodFine", Category::GOOD},
        {{NEUTRAL}, BAD, P::ARREST, M::INTERROGATION, "Neutral.BadArrest", Category::BAD},
        {{NEUTRAL}, NEUTRAL, P::LET_GO, M::CHASE, "Neutral.NeutralLetGoPatrol", Category::NEUTRAL},
        {{NEUTRAL}, GOOD, P::PA, M::PATROL, "Neutral.GoodArrest", Category::NEUTRAL},
        {{GOOD, BAD}, BAD, P::FINE, M::INTERROGATION, "Bad.BadFine", Category::NEUTRAL},
        {{BAD, NEUTRAL}, NEUTRAL, P::ARREST, M::INTERROGATION, "Bad.NeutralArrest", Category::GOOD},
        {{BAD}, GOOD, P::LET_GO, M::INTERROGATION, "Bad.GoodLetGo", Category::BAD},
        {{BAD}, BAD, P::PA, M::PATROL, "Bad.BadArrest", Category::BAD},
        {{BAD}, BAD, P::RAM, M::PATROL, "Bad.BadArrest", Category::BAD},
        {{BAD}, BAD, P::CHASE, M::CHASE, "Bad.BadArrest", Category::GOOD},
        {{BAD}, BAD, P::SUSPICIOUS, M::LICENSE, "Bad.BadArrest", Category::BAD},
        {{BAD}, BAD, P::BRIBE, M::INTERROGATION, "Bribe.Taken", Category::GOOD},
        {{GOOD}, GOOD, P::BRIBE, M::INTERROGATION, "Bribe.Taken", Category::GOOD},
    };
    const FlavourTextManager* manager = FlavourTextManager::Instance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const FlavourTextManager::FlavourText text =
            manager->GetFlavourText(MakeDriver(c.crimes, c.reaction), c.choice, c.type);
        EXPECT_EQ(text.text, c.text) << "case " << i;
        EXPECT_EQ(text.category, c.category) << "case " << i;
    }
}

TEST_F(FlavourTextManagerTest, ARamIsAnsweredByTheDriversWorstCrime) {
    const FlavourTextManager* manager = FlavourTextManager::Instance();
    // The rows must have exactly the same type for the loop to accept the list, so the empty
    // vector names its element type. The last row puts the worst crime first, which shows that the
    // order of the crimes does not matter.
    for (const auto& [crimes, key, highest] :
         {std::tuple{std::vector<CrimeType>{}, "Ram.Good", CrimeType::GOOD},
          std::tuple{std::vector{CrimeType::GOOD, CrimeType::NEUTRAL}, "Ram.Neutral", CrimeType::NEUTRAL},
          std::tuple{std::vector{CrimeType::BAD, CrimeType::GOOD}, "Ram.Bad", CrimeType::BAD}}) {
        const FlavourTextManager::RamFlavourText ram = manager->GetRamFlavourText(MakeDriver(crimes));
        EXPECT_EQ(ram.key, key);
        EXPECT_EQ(ram.highestCrime, highest) << key;
    }
}

// One key is every request's key; no key is no request, rather than a division by zero.
TEST_F(FlavourTextManagerTest, AShortInstructionListStillAnswersEveryRequest) {
    FlavourTextManager* manager = FlavourTextManager::Instance();
    EXPECT_EQ(manager->GetPullOverRequest(PAInstructionSeverity::POLITE), "PolitePA.Only");
    EXPECT_EQ(manager->GetPullOverRequest(PAInstructionSeverity::POLITE), "PolitePA.Only");
    EXPECT_EQ(manager->GetPullOverRequest(PAInstructionSeverity::FIRM), std::nullopt);
    // Threatening is absent from the sets rather than empty, and is answered in the same way as
    // the empty firm list.
    EXPECT_EQ(manager->GetPullOverRequest(PAInstructionSeverity::THREATENING), std::nullopt);
}

TEST_F(FlavourTextManagerTest, MissingSetsAreLoggedAndAnswerTheMissingKeyText) {
    // The fixture has already written valid sets; they are replaced here before the manager is
    // first asked for and loads them.
    m_assets.Write(std::string(FlavourTextManager::FLAVOUR_TEXTS) + ".json", "not json");
    const FlavourTextManager* manager = FlavourTextManager::Instance();
    EXPECT_TRUE(m_sdkLog.Contains("No flavour texts at 'Configs/FlavourTexts'"));
    // The English table is still loaded, but without sets there is no key to look up, so the
    // answer is the text for a missing key.
    EXPECT_EQ(manager->GetFlavourText(MakeDriver({CrimeType::BAD}), PlayerChoice::ARREST, MinigameType::PATROL).text,
              "-KEY NOT FOUND-");
}

}  // namespace

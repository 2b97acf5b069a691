#pragma once
// The catalogue of the game's flavour texts: what a driver says after the officer's decision (by
// how bad the driver is, how the driver reacts and what was decided), the reactions to a taken
// bribe and to a ram, and the rotating pull-over instructions. Every text is a localisation key;
// the sets are content, read from FLAVOUR_TEXTS when the manager is first accessed. Main thread
// only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/MinigameType.h"
#include "game/common/PAInstructionSeverity.h"
#include "game/common/PlayerChoice.h"
#include "game/patrol/drivers/CrimeType.h"
#include "platform/engine/records/Reflection.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Driver;

class FlavourTextManager : public ZRCore::Utils::MonoSingleton<FlavourTextManager> {
public:
    static constexpr std::string_view FLAVOUR_TEXTS = "Configs/FlavourTexts";

    // How well a decision fits the driver: the feedback's emoji and colour.
    enum class Category : std::int32_t { GOOD = 0, NEUTRAL = 1, BAD = 2 };

    // The keys of one reaction of the driver, by decision.
    struct Reaction {
        std::vector<std::string> playerChoiceLetGoPatrol;  // let go from the patrol
        std::vector<std::string> playerChoiceLetGo;        // let go in the interrogation
        std::vector<std::string> playerChoiceFine;
        std::vector<std::string> playerChoiceArrest;  // arrest, and every other decision

        ZR_FIELDS(playerChoiceLetGoPatrol, playerChoiceLetGo, playerChoiceFine, playerChoiceArrest)
    };

    // The reactions of one kind of driver, by the type of the crime the driver reacts to.
    struct Offense {
        Reaction m_driverReactionGood;
        Reaction m_driverReactionNeutral;
        Reaction m_driverReactionBad;

        ZR_FIELDS(m_driverReactionGood, m_driverReactionNeutral, m_driverReactionBad)
    };

    // The instruction keys per severity and how far each list has been cycled.
    struct PullOverInstructions {
        std::vector<std::string> politeInstructions;
        std::vector<std::string> firmInstructions;
        std::vector<std::string> threateningInstructions;
        int politeRequestCount = 0;
        int firmRequestCount = 0;
        int threateningRequestCount = 0;

        ZR_FIELDS(politeInstructions, firmInstructions, threateningInstructions, politeRequestCount, firmRequestCount,
                  threateningRequestCount)
    };

    // The sets as authored.
    struct FlavourTexts {
        Offense m_offenseGood;     // drivers with no neutral or bad crime
        Offense m_offenseNeutral;  // drivers with a neutral but no bad crime
        Offense m_offenseBad;      // drivers with a bad crime
        PullOverInstructions m_pullOverInstruction;
        std::vector<std::string> m_bribeFlavourTexts;
        std::vector<std::string> m_ramBadFlavourText;
        std::vector<std::string> m_ramNeutralFlavourText;
        std::vector<std::string> m_ramGoodFlavourText;

        ZR_FIELDS(m_offenseGood, m_offenseNeutral, m_offenseBad, m_pullOverInstruction, m_bribeFlavourTexts,
                  m_ramBadFlavourText, m_ramNeutralFlavourText, m_ramGoodFlavourText)
    };

    struct FlavourText {
        std::string text;  // localised
        Category category = Category::GOOD;
    };

    struct RamFlavourText {
        std::string key;
        CrimeType highestCrime = CrimeType::GOOD;
    };

    // The driver's reaction to the decision, localised, and how well the decision fits the driver.
    [[nodiscard]] FlavourText GetFlavourText(const Driver& data, PlayerChoice playerChoice, MinigameType type) const;
    // The localised text of a random key of the offense's reaction to a crime of that type.
    [[nodiscard]] std::string GetReaction(CrimeType crimeType, const Offense& offense, PlayerChoice playerChoice,
                                          MinigameType type) const;
    // A key by the driver's worst crime, and that crime type.
    [[nodiscard]] RamFlavourText GetRamFlavourText(const Driver& driver) const;
    // The next key of the severity's list, which is cycled: the first request of a severity gives
    // its second key. None for an unknown severity or an empty list.
    [[nodiscard]] std::optional<std::string> GetPullOverRequest(PAInstructionSeverity type);

protected:
    void Init() override;

private:
    FlavourTexts m_texts;
};

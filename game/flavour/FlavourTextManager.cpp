/*
 * Chooses localisation keys from loaded content by driver, decision and minigame, and grades how
 * well the decision fits. For a reaction the driver's crimes pick the offense set and the
 * category, the crime the driver reacts to picks the reaction within that set, and the decision
 * picks the key list. Reactions, bribes and rams draw at random, while pull-over instructions are
 * shuffled once in Init and then walked in order through counters kept in m_texts.
 */
#include "game/flavour/FlavourTextManager.h"

#include "game/extensions/ListExtensions.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"

namespace {

using Category = FlavourTextManager::Category;

// Advances the counter around the list; the first call gives index 1 (index 0 for one key).
std::optional<std::string> NextKey(const std::vector<std::string>& keys, int& counter) {
    // An empty list has no key to give, rather than a division by zero.
    if (keys.empty()) return std::nullopt;
    // The counter moves before it is read: with three keys and a counter of 0 the calls give index
    // 1, 2, 0, then 1 again.
    counter = (counter + 1) % static_cast<int>(keys.size());
    return keys[static_cast<std::size_t>(counter)];
}

// How well the decision fits a driver with a bad crime, with a neutral but no bad one, or with
// neither.
Category ForBadDriver(PlayerChoice choice) {
    switch (choice) {
        case PlayerChoice::FINE:
            return Category::NEUTRAL;
        case PlayerChoice::ARREST:
        case PlayerChoice::CHASE:
            return Category::GOOD;
        // Letting a driver with a bad crime go lands here, as does each choice without a case of
        // its own.
        default:
            return Category::BAD;
    }
}

// A fine is the fitting answer here, an arrest is too hard, and letting go is merely neutral.
Category ForNeutralDriver(PlayerChoice choice) {
    switch (choice) {
        case PlayerChoice::ARREST:
            return Category::BAD;
        case PlayerChoice::FINE:
            return Category::GOOD;
        default:
            return Category::NEUTRAL;
    }
}

Category ForGoodDriver(PlayerChoice choice) {
    switch (choice) {
        case PlayerChoice::ARREST:
            return Category::BAD;
        case PlayerChoice::FINE:
            return Category::NEUTRAL;
        default:
            return Category::GOOD;
    }
}

const FlavourTextManager::Reaction& ReactionTo(CrimeType crimeType, const FlavourTextManager::Offense& offense) {
    switch (crimeType) {
        case CrimeType::NEUTRAL:
            return offense.m_driverReactionNeutral;
        case CrimeType::BAD:
            return offense.m_driverReactionBad;
        default:
            return offense.m_driverReactionGood;
    }
}

// The minigame type matters only for letting go, which has separate lists for the interrogation
// and for everywhere else. A chase has no list of its own and uses the arrest keys.
const std::vector<std::string>& KeysFor(const FlavourTextManager::Reaction& reaction, PlayerChoice choice,
                                        MinigameType type) {
    switch (choice) {
        case PlayerChoice::FINE:
            return reaction.playerChoiceFine;
        case PlayerChoice::LET_GO:
            return type == MinigameType::INTERROGATION ? reaction.playerChoiceLetGo : reaction.playerChoiceLetGoPatrol;
        default:
            return reaction.playerChoiceArrest;
    }
}

}  // namespace

// The content is copied into m_texts, so the shuffles and the request counters change this
// manager's copy and not the loaded record. Shuffling once and then cycling varies the order
// between runs, yet repeats no list entry until the whole list has been used. When loading fails,
// the lists stay empty and the shuffles have nothing to move.
void FlavourTextManager::Init() {
    if (const auto texts = engine::Resources::Load<FlavourTexts>(FLAVOUR_TEXTS))
        m_texts = *texts;
    else
        ZRCore::Debugging::Debugger::Error(
            "No flavour texts at '" + std::string(FLAVOUR_TEXTS) + "': every reaction shows its missing-key text.",
            this);
    ListExtensions::Shuffle(m_texts.m_pullOverInstruction.politeInstructions);
    ListExtensions::Shuffle(m_texts.m_pullOverInstruction.firmInstructions);
    ListExtensions::Shuffle(m_texts.m_pullOverInstruction.threateningInstructions);
}

FlavourTextManager::FlavourText FlavourTextManager::GetFlavourText(const Driver& data, PlayerChoice playerChoice,
                                                                   MinigameType type) const {
    // A bribe is settled before the driver is looked at: it has one shared list and counts as good
    // whatever the crimes are.
    if (playerChoice == PlayerChoice::BRIBE)
        return {Zarrow::GetLocalisedText(ListExtensions::GetRandom(m_texts.m_bribeFlavourTexts)), Category::GOOD};
    const Offense* offense = &m_texts.m_offenseGood;
    Category category = ForGoodDriver(playerChoice);
    // Bad crimes are tested first, so a driver with one bad and three neutral crimes is treated as
    // bad. The good set and category above hold only when both tests fail.
    if (data.NumOfCrimesInCategory(CrimeType::BAD) > 0) {
        offense = &m_texts.m_offenseBad;
        category = ForBadDriver(playerChoice);
    } else if (data.NumOfCrimesInCategory(CrimeType::NEUTRAL) > 0) {
        offense = &m_texts.m_offenseNeutral;
        category = ForNeutralDriver(playerChoice);
    }
    // The offense set and the reaction are chosen independently. A driver with a bad crime who
    // reacts to a good type and is fined gets a key from m_offenseBad, m_driverReactionGood,
    // playerChoiceFine, with the category NEUTRAL.
    return {GetReaction(data.driverReaction().crimeType, *offense, playerChoice, type), category};
}

std::string FlavourTextManager::GetReaction(CrimeType crimeType, const Offense& offense, PlayerChoice playerChoice,
                                            MinigameType type) const {
    return Zarrow::GetLocalisedText(
        ListExtensions::GetRandom(KeysFor(ReactionTo(crimeType, offense), playerChoice, type)));
}

// The key is handed back unlocalised, unlike in GetFlavourText, so whoever shows it must look the
// text up.
FlavourTextManager::RamFlavourText FlavourTextManager::GetRamFlavourText(const Driver& driver) const {
    const CrimeType highestCrime = driver.HighestCrime();
    switch (highestCrime) {
        case CrimeType::NEUTRAL:
            return {ListExtensions::GetRandom(m_texts.m_ramNeutralFlavourText), highestCrime};
        case CrimeType::BAD:
            return {ListExtensions::GetRandom(m_texts.m_ramBadFlavourText), highestCrime};
        default:
            return {ListExtensions::GetRandom(m_texts.m_ramGoodFlavourText), highestCrime};
    }
}

// Not const, because each request advances the counter of its severity. The counters are separate,
// so asking for a firm instruction does not move the polite list on.
std::optional<std::string> FlavourTextManager::GetPullOverRequest(PAInstructionSeverity type) {
    PullOverInstructions& lists = m_texts.m_pullOverInstruction;
    switch (type) {
        case PAInstructionSeverity::POLITE:
            return NextKey(lists.politeInstructions, lists.politeRequestCount);
        case PAInstructionSeverity::FIRM:
            return NextKey(lists.firmInstructions, lists.firmRequestCount);
        case PAInstructionSeverity::THREATENING:
            return NextKey(lists.threateningInstructions, lists.threateningRequestCount);
        default:
            return std::nullopt;
    }
}

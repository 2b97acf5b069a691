/*
 * Keeps a running score of the level's decisions and turns it into a result entry. RecordDecision
 * and CompletedPoliceStoryStage raise both the count and the score, and
 * GetFlavourTextStructForResult divides the score by what the same number of good decisions would
 * have given. ClearDecisions must run before a new level, or the old decisions would weigh on its
 * result.
 */
#include "game/flavour/ResultsFlavourTextManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/patrol/drivers/CrimeType.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"

namespace {

// The crime type a choice is right for: arrest, ram and chase for bad crimes, pull-over and ticket
// for neutral ones, let go for good drivers; none for the choices that grade nothing.
std::optional<CrimeType> RightFor(PlayerChoice choice) {
    switch (choice) {
        case PlayerChoice::ARREST:
        case PlayerChoice::RAM:
        case PlayerChoice::CHASE:
            return CrimeType::BAD;
        case PlayerChoice::PA:
        case PlayerChoice::FINE:
            return CrimeType::NEUTRAL;
        case PlayerChoice::LET_GO:
            return CrimeType::GOOD;
        default:
            return std::nullopt;
    }
}

// The grading subtracts these numbers, so it depends on the order and spacing of the CrimeType
// values.
int WorstCrimeOf(const Driver* driver) { return static_cast<int>(driver ? driver->HighestCrime() : CrimeType::GOOD); }

// The names are looked up by number and must follow the order of PlayerChoice. A negative value
// becomes a huge index in the cast and so also answers UNKNOWN.
std::string_view NameOf(PlayerChoice choice) {
    static constexpr std::array<std::string_view, 9> NAMES{"LET_GO", "FINE",  "ARREST",     "PA",  "RAM",
                                                           "BRIBE",  "CHASE", "SUSPICIOUS", "NONE"};
    const auto index = static_cast<std::size_t>(choice);
    return index < NAMES.size() ? NAMES[index] : "UNKNOWN";
}

}  // namespace

void ResultsFlavourTextManager::Init() {
    if (const auto texts = engine::Resources::Load<ResultsFlavourTexts>(RESULTS_FLAVOUR_TEXTS))
        m_texts = *texts;
    else
        ZRCore::Debugging::Debugger::Error(
            "No result texts at '" + std::string(RESULTS_FLAVOUR_TEXTS) + "': every level ends without a result text.",
            this);
}

void ResultsFlavourTextManager::ClearDecisions() noexcept {
    m_amountOfDecisions = 0;
    m_currentScore = 0.0f;
}

void ResultsFlavourTextManager::CompletedPoliceStoryStage() noexcept {
    ++m_amountOfDecisions;
    m_currentScore += m_texts.m_goodDecision;
}

// The count rises before the choice is examined, so a choice that grades nothing still lowers the
// share: with the default points, one good and one ungraded decision give 2 / (2 * 2) = 0.5.
void ResultsFlavourTextManager::RecordDecision(PlayerChoice choice) {
    ++m_amountOfDecisions;
    if (choice == PlayerChoice::BRIBE) {
        m_currentScore += m_texts.m_goodDecision;
    } else if (const std::optional<CrimeType> rightFor = RightFor(choice)) {
        // An exact match has distance 0 and earns the good points; one step away earns the neutral
        // points and anything further the bad ones.
        const int distance = std::abs(WorstCrimeOf(HandedOverDriverOrNull()) - static_cast<int>(*rightFor));
        m_currentScore += distance == 0   ? m_texts.m_goodDecision
                          : distance == 1 ? m_texts.m_neutralDecision
                                          : m_texts.m_badDecision;
    }
    engine::Debug::Log(fmt::format("Decision recorded: {}, new score: {}", NameOf(choice), m_currentScore));
}

ResultsFlavourTextManager::FlavourTextStruct ResultsFlavourTextManager::GetFlavourTextStructForResult() const {
    // Without a decision the share is not a number, and no entry is chosen.
    if (m_amountOfDecisions == 0) return {};
    // With the default points, one good and one neutral decision score 3 of a possible 4, a ratio
    // of 0.75.
    const float ratio = m_currentScore / (m_texts.m_goodDecision * static_cast<float>(m_amountOfDecisions));
    // The first match wins, which is why the entries must ascend: with limits 0.5 and 1.0, a ratio
    // of 0.75 takes the second, and exactly 0.5 still takes the first.
    const auto entry = std::ranges::find_if(m_texts.m_flavourText,
                                            [ratio](const FlavourTextStruct& each) { return each.maxValue >= ratio; });
    return entry == m_texts.m_flavourText.end() ? FlavourTextStruct{} : *entry;
}

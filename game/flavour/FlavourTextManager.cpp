#include "game/flavour/FlavourTextManager.h"

#include "game/extensions/ListExtensions.h"

namespace {

// Advances the counter around the list; the first call gives index 1 (index 0 for one key).
std::optional<std::string> NextKey(const std::vector<std::string>& keys, int& counter) {
    // An empty list has no key to give, rather than a division by zero.
    if (keys.empty()) return std::nullopt;
    counter = (counter + 1) % static_cast<int>(keys.size());
    return keys[static_cast<std::size_t>(counter)];
}

}  // namespace

void FlavourTextManager::Init() {
    ListExtensions::Shuffle(m_pullOverInstruction.politeInstructions);
    ListExtensions::Shuffle(m_pullOverInstruction.firmInstructions);
    ListExtensions::Shuffle(m_pullOverInstruction.threateningInstructions);
}

std::optional<std::string> FlavourTextManager::GetPullOverRequest(PAInstructionSeverity type) {
    PullOverInstructions& lists = m_pullOverInstruction;
    switch (type) {
        case PAInstructionSeverity::POLITE: return NextKey(lists.politeInstructions, lists.politeRequestCount);
        case PAInstructionSeverity::FIRM: return NextKey(lists.firmInstructions, lists.firmRequestCount);
        case PAInstructionSeverity::THREATENING:
            return NextKey(lists.threateningInstructions, lists.threateningRequestCount);
        default: return std::nullopt;
    }
}

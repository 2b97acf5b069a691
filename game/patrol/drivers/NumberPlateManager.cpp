/*
 * A cursor walks the plate list and wraps at its end, so a position comes round again only after
 * all the others have been handed out.
 */
#include "game/patrol/drivers/NumberPlateManager.h"

#include <utility>

#include "game/extensions/ListExtensions.h"
#include "sdk/base/Debugging/Debugger.h"

void NumberPlateManager::Init() { ListExtensions::Shuffle(m_numPlates); }

std::string NumberPlateManager::GetPlate() {
    if (m_numPlates.empty()) {
        ZRCore::Debugging::Debugger::Error("The number plate pool is empty");
        return {};
    }
    const std::string& plate = m_numPlates[static_cast<std::size_t>(m_index)];
    // Kept inside the pool, so the index never overflows however many cars come.
    m_index = (m_index + 1) % static_cast<int>(m_numPlates.size());
    return plate;
}

void NumberPlateManager::SetPlates(std::vector<std::string> plates) {
    m_numPlates = std::move(plates);
    // The old index could lie past the end of a shorter new list.
    m_index = 0;
}

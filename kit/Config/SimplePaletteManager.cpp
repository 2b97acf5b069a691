#include "kit/Config/SimplePaletteManager.h"

#include <cstddef>
#include <string>

#include "platform/engine/Debug.h"

namespace ZRGameplay {

SimplePaletteScriptable* SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    // The wrap below has no answer for an empty list, and a negative index would wrap to a huge one.
    if (levelIndex < 0 || m_palettes.empty()) {
        engine::Debug::LogError("SimplePaletteManager on '" + name() + "' has no palette for level index " +
                                std::to_string(levelIndex) + " among " + std::to_string(m_palettes.size()) +
                                " palettes.");
        return nullptr;
    }
    return m_palettes[static_cast<std::size_t>(levelIndex) % m_palettes.size()].get();
}

}  // namespace ZRGameplay

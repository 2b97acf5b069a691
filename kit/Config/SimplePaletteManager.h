#pragma once
// The scene's palettes, one per level in list order, repeating once the list runs out.

#include <memory>
#include <utility>
#include <vector>

#include "kit/Config/SimplePaletteScriptable.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class SimplePaletteManager : public ZRCore::Utils::MonoSingleton<SimplePaletteManager> {
public:
    // The palette at levelIndex modulo the palette count; null, with a logged error, for a
    // negative index or an empty list.
    [[nodiscard]] SimplePaletteScriptable* GetPaletteForLevel(int levelIndex) const;

    // Scene data.
    void SetPalettes(std::vector<std::shared_ptr<SimplePaletteScriptable>> palettes) {
        m_palettes = std::move(palettes);
    }

private:
    std::vector<std::shared_ptr<SimplePaletteScriptable>> m_palettes;
};

}  // namespace ZRGameplay

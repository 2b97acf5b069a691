#pragma once

#include <string>
#include <vector>

#include "sdk/base/Utils/MonoSingleton.h"

// The pool of plate texts for drivers without a plate of their own: shuffled once, then handed out
// in that order, repeating after the last.
class NumberPlateManager : public ZRCore::Utils::MonoSingleton<NumberPlateManager> {
public:
    // The empty text, logged, while the pool is empty.
    [[nodiscard]] std::string GetPlate();
    // Replaces the pool as it stands, unshuffled, and starts again from its first plate.
    void SetPlates(std::vector<std::string> plates);

protected:
    void Init() override;

private:
    std::vector<std::string> m_numPlates;
    int m_index = 0;
};

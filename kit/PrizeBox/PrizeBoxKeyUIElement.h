#pragma once
// One key slot of the prize box: shown while its key is there to spend.

#include "platform/engine/MonoBehaviour.h"

class PrizeBoxKeyUIElement : public engine::MonoBehaviour {
public:
    void UseKey();
    void ShowKey();
};

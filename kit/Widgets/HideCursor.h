#pragma once
// Keeps the system pointer cursor hidden while it is active, whatever else shows it again.

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class HideCursor : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace ZRGameplay

#pragma once
// Letterboxes the camera on its own object to the game's design shape (a tall phone of
// 0.56097174 width over height): a wider screen gets a band down the middle, a taller one a
// band across it, so the view keeps its framing on every screen. Acts once, before the first
// frame.

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class CameraAutoFit : public engine::MonoBehaviour {
public:
    static constexpr float DESIGN_ASPECT = 0.56097174f;

protected:
    void Start() override;
};

}  // namespace ZRGameplay

#pragma once

namespace engine {
class GameObject;
}

// The helicopter offer of the patrol screen: the start button with its speech blurb, the VIP
// sticker, the reward-ad badge and the no-thanks button. Built hidden: the patrol screen shows it
// when the helicopter hovers.
class VIPSellButtonTemplate {
public:
    VIPSellButtonTemplate() = delete;

    // Builds the offer under the screen's root and answers its object.
    static engine::GameObject& Add(engine::GameObject& parent);
};

#pragma once
// A decision button's colour by the backend's colour-coding level: from level 2 the button loses
// its colour and shows the neutral one, so the player reads the driver's record rather than the
// buttons' colours.

#include "platform/engine/Color.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Image;
}

class ButtonColourCoding : public engine::MonoBehaviour {
public:
    static constexpr int NEUTRAL_BUTTONS_LEVEL = 2;

    // Template settings.
    void SetParts(engine::ui::Image* image, const engine::Color& neutralColor) noexcept;

protected:
    void Start() override;

private:
    engine::Ref<engine::ui::Image> m_image;
    engine::Color m_neutralColor;
};

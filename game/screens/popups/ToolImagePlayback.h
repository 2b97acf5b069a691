#pragma once
// A frame animation on an image: the frames follow each other at a fixed rate in game time and
// loop. It shows only with the backend's new reward look.

#include <memory>
#include <vector>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Image;
}

class ToolImagePlayback : public engine::MonoBehaviour {
public:
    static constexpr int DEFAULT_FPS = 15;

    // Template settings.
    void SetParts(engine::ui::Image* image, int fps = DEFAULT_FPS);

    // An empty set shows no frame.
    void SetSprites(std::vector<std::shared_ptr<engine::Sprite>> sprites);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Image> m_image;
    int m_fps = DEFAULT_FPS;
    float m_timer = 0.0f;  // seconds times frames per second
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;
};

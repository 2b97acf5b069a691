/*
 * Turns elapsed game time into a frame index and shows that sprite on the image. Start decides
 * once, from the game settings, whether the object is active, and missing settings hide it too.
 */
#include "game/screens/popups/ToolImagePlayback.h"

#include <cmath>
#include <utility>

#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "sdk/settings/VornaGameSettings.h"

void ToolImagePlayback::SetParts(engine::ui::Image* image, int fps) {
    m_image = image;
    m_fps = fps;
}

void ToolImagePlayback::SetSprites(std::vector<std::shared_ptr<engine::Sprite>> sprites) {
    m_sprites = std::move(sprites);
}

void ToolImagePlayback::Start() {
    const auto settings = Zarrow::GetGameSettings();
    gameObject()->SetActive(settings && settings->halvornGameSettings.toolSettings.newProgressRewardLook);
}

void ToolImagePlayback::Update() {
    m_timer += engine::Time::deltaTime() * static_cast<float>(m_fps);
    // Without frames there is nothing to pick, and the frame count must not be divided by.
    if (m_sprites.empty()) return;
    // At 15 frames per second, half a second gives a timer of 7.5 and so frame 7; with 5 sprites
    // that wraps to sprite 2.
    const auto frame = static_cast<std::size_t>(std::floor(m_timer)) % m_sprites.size();
    if (auto* image = m_image.Get()) image->SetSprite(m_sprites[frame]);
}

/*
 * Reads the published settings afresh at Start and at each press, so a press follows the link
 * current at that time. Start decides once whether the button shows, and requests the banner only
 * if its path is set. All buttons share one base address, read when Start builds the image URL, so
 * a later change does not affect a request already made.
 */
#include "sdk/services/GameCore/PublishButton.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/WebImage/WebImage.h"

namespace ZRGameCore {
namespace {

using ZRCore::Debugging::Debugger;

std::string& BaseAddress() {
    // Built on first use, so it is ready however early a caller sets or reads it.
    static std::string s_address(PublishButton::DEFAULT_BANNER_BASE_ADDRESS);
    return s_address;
}

// The core settings' links; none before settings exist.
[[nodiscard]] std::optional<ZRGameSettings::Links> LinksSettings() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return std::nullopt;
    return settings->Links();
}

}  // namespace

void PublishButton::SetBannerBaseAddress(std::string address) { BaseAddress() = std::move(address); }

// The reference is to the shared string itself, so a later SetBannerBaseAddress changes what the
// holder sees.
const std::string& PublishButton::BannerBaseAddress() { return BaseAddress(); }

void PublishButton::OnPublishPressed() {
    const auto links = LinksSettings();
    if (links && !links->PublishingLink().empty()) engine::Application::OpenURL(links->PublishingLink());
}

void PublishButton::Start() {
    const auto links = LinksSettings();
    if (!links || links->PublishingLink().empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // The parts are joined as they stand, with no separator added: "cdn/" and "a.png" give
    // "cdn/a.png", but "cdn" would give "cdna.png".
    if (!links->PublishingBannerURI().empty()) LoadImage(BaseAddress() + links->PublishingBannerURI());
}

void PublishButton::LoadImage(const std::string& imageUrl) {
    Debugger::Log("LoadImage() imageUrl: " + imageUrl, SharedSystems::CROSS_PROMOTION);
    // The answer may come after the button has gone.
    const engine::Ref<PublishButton> self(this);
    ZRCore::Utils::WebImage::Request(
        imageUrl,
        [self](const ZRCore::Utils::ServerImage& image) {
            // self is tested first because m_banner is reached through it; the banner may also be
            // unset or the image may carry no texture.
            if (!self || !self->m_banner || !image.texture) return;
            const engine::Texture2D& texture = *image.texture;
            self->m_banner->SetSprite(std::make_shared<engine::Sprite>(
                engine::Sprite{.name = texture.name, .width = texture.width, .height = texture.height}));
        },
        [](const std::string& error) {
            Debugger::Log("LoadImage() failed for: publishing banner ad, reason: " + error,
                          SharedSystems::CROSS_PROMOTION);
        },
        {}, std::string(CANCEL_KEY), -1.0f);
}

}  // namespace ZRGameCore

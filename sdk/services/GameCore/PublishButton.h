#pragma once
// The cross-promotion button: opens the publishing page that the core settings' links area names,
// and shows that area's banner picture, downloaded through the web image cache from the banner
// base address followed by the banner path. Without a publishing link the button hides itself; a
// failed download leaves the banner empty and the button usable. Main thread only.

#include <string>
#include <string_view>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace ZRGameCore {

class PublishButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view CANCEL_KEY = "PublishingBanner";
    static constexpr std::string_view DEFAULT_BANNER_BASE_ADDRESS = "https://cdn.zarrow-games.example/";

    // The content-delivery address the banner paths are relative to, for every button from then on.
    static void SetBannerBaseAddress(std::string address);
    [[nodiscard]] static const std::string& BannerBaseAddress();

    // Opens the publishing link the settings name at the press; nothing without one.
    void OnPublishPressed();

    void SetBanner(engine::ui::Image* banner) noexcept { m_banner = banner; }

protected:
    void Start() override;

private:
    void LoadImage(const std::string& imageUrl);

    engine::Ref<engine::ui::Image> m_banner;
};

}  // namespace ZRGameCore

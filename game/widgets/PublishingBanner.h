#pragma once
// The banner button that opens the maker's publishing page, whose address the core settings' links
// area sets remotely. Only an https address opens: a remote value must not send the player to a
// page in the clear or to another kind of link. Without settings or an address nothing opens.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"

class PublishingBanner : public engine::MonoBehaviour {
public:
    // The banner button's handler.
    void OnClickedPublishingBanner();

    // "https://" (in any case) and a host after it, without spaces or control characters.
    [[nodiscard]] static bool IsHttpsAddress(std::string_view address) noexcept;
};

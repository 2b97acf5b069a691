#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/vendors/social/SocialSdk.h"

namespace ZRCore::Facebook {

class FacebookEvents {
public:
    FacebookEvents() = delete;

    // Raised after each app event is handed to the social SDK: its name and its parameters.
    [[nodiscard]] static ZRCore::Event<const std::string&, const vendors::social::Parameters&>&
    FacebookRegisteredEvent();
};

}  // namespace ZRCore::Facebook

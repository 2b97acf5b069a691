#pragma once

#include <string_view>

namespace ZRGameplay {

class ObjectCustomisationAdLocations {
public:
    ObjectCustomisationAdLocations() = delete;

    // The reward-ad location of the items unlocked by a video.
    static constexpr std::string_view UNLOCK_ITEM = "reward_cosmetic";
};

}  // namespace ZRGameplay

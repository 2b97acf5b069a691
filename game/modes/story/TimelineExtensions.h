#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::timeline {
class PlayableDirector;
}

// What a playing timeline does to one object.
class TimelineExtensions {
public:
    TimelineExtensions() = delete;

    // The animation the timeline plays last on the object: of its animation tracks bound to an
    // animator on the object, in track order, the last clip that names an animation; none without.
    [[nodiscard]] static std::optional<std::string> TryGetAnimClip(const engine::timeline::PlayableDirector& timeline,
                                                                   const engine::GameObject& bindedObject);
};

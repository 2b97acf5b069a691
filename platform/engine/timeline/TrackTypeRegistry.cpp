#include "platform/engine/timeline/TrackTypeRegistry.h"

#include "platform/engine/Exceptions.h"

namespace engine::timeline {

std::map<std::string, TrackTypeRegistry::Factories, std::less<>>& TrackTypeRegistry::Types() {
    static std::map<std::string, Factories, std::less<>> types;
    return types;
}

bool TrackTypeRegistry::Contains(std::string_view name) { return Types().contains(name); }

std::unique_ptr<PlayableBehaviour> TrackTypeRegistry::CreateMixer(std::string_view name) { return Find(name).mixer(); }

std::unique_ptr<PlayableBehaviour> TrackTypeRegistry::CreateClip(std::string_view name, const ClipSettings& settings,
                                                                 JsonOverlay& overlay) {
    return Find(name).clip(settings, overlay);
}

const TrackTypeRegistry::Factories& TrackTypeRegistry::Find(std::string_view name) {
    const auto found = Types().find(name);
    if (found == Types().end())
        throw ZRCore::KeyNotFoundException("No timeline track type is registered as '" + std::string(name) + "'.");
    return found->second;
}

}  // namespace engine::timeline

/*
 * Finds an object's last named animation by walking the asset's tracks by index, the same index
 * that looks up each track's binding.
 */
#include "game/modes/story/TimelineExtensions.h"

#include <cstddef>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/timeline/PlayableDirector.h"

std::optional<std::string> TimelineExtensions::TryGetAnimClip(const engine::timeline::PlayableDirector& timeline,
                                                              const engine::GameObject& bindedObject) {
    using engine::timeline::TrackKind;
    std::optional<std::string> found;
    const auto& asset = timeline.playableAsset();
    if (!asset) return found;
    for (std::size_t index = 0; index < asset->tracks.size(); ++index) {
        const auto& track = asset->tracks[index];
        const auto* animator = dynamic_cast<const engine::Animator*>(timeline.GetGenericBinding(index));
        if (track.kind != TrackKind::Animation || !animator || animator->gameObject() != &bindedObject) continue;
        // Each named clip overwrites the one before: clips "Idle", "Run" and an unnamed one give
        // "Run".
        for (const auto& clip : track.clips)
            if (!clip.animationClip.empty()) found = clip.animationClip;
    }
    return found;
}

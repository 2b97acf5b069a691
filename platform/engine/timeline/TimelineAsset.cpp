#include "platform/engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/engine/timeline/TrackTypeRegistry.h"

namespace engine::timeline {
namespace {

[[nodiscard]] bool NonNegative(double value) noexcept { return std::isfinite(value) && value >= 0.0; }

[[nodiscard]] std::string TrackLabel(const TimelineTrack& track, std::size_t index) {
    return track.name.empty() ? fmt::format("track {}", index) : fmt::format("track '{}'", track.name);
}

[[nodiscard]] std::optional<std::string> ClipProblem(const TimelineClip& clip) {
    if (!NonNegative(clip.start)) return fmt::format("starts at {}", clip.start);
    if (!NonNegative(clip.duration) || clip.duration == 0.0) return fmt::format("lasts {} seconds", clip.duration);
    if (!NonNegative(clip.easeInDuration) || !NonNegative(clip.easeOutDuration) ||
        clip.easeInDuration + clip.easeOutDuration > clip.duration) {
        return fmt::format("eases in for {} and out for {} seconds in a clip of {}", clip.easeInDuration,
                           clip.easeOutDuration, clip.duration);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> TimelineAsset::FindTrack(std::string_view trackName) const noexcept {
    if (trackName.empty()) return std::nullopt;
    const auto found = std::find_if(tracks.begin(), tracks.end(),
                                    [trackName](const TimelineTrack& track) { return track.name == trackName; });
    if (found == tracks.end()) return std::nullopt;
    return static_cast<std::size_t>(found - tracks.begin());
}

std::optional<std::string> TimelineAsset::Problem() const {
    if (!NonNegative(duration)) return fmt::format("its duration is {} seconds", duration);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        const std::string label = TrackLabel(track, i);
        if (!track.name.empty() && !names.insert(track.name).second) return label + " is listed twice";
        switch (track.kind) {
            case TrackKind::Animation:
            case TrackKind::Custom:
                if (!track.markers.empty()) return label + " has markers, which only signal tracks carry";
                break;
            case TrackKind::Signal:
                if (!track.clips.empty()) return label + " has clips, which signal tracks do not carry";
                break;
            default:
                return fmt::format("{} is of an unknown kind {}", label, static_cast<int>(track.kind));
        }
        if (track.kind == TrackKind::Custom && !TrackTypeRegistry::Contains(track.trackType))
            return fmt::format("{} has the unregistered track type '{}'", label, track.trackType);
        for (std::size_t c = 0; c < track.clips.size(); ++c) {
            if (const auto problem = ClipProblem(track.clips[c]))
                return fmt::format("clip {} of {} {}", c, label, *problem);
        }
        for (const SignalMarker& marker : track.markers) {
            if (!NonNegative(marker.time) || marker.time > duration) {
                return fmt::format("marker '{}' of {} lies at {}, outside [0, {}]", marker.signal, label, marker.time,
                                   duration);
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine::timeline

#pragma once
// A timeline as data: its length and its tracks. Loaded like any record
// (Resources::Load<TimelineAsset>) and played by a PlayableDirector, which binds each track to a
// scene object. Times are seconds from the timeline's start; enums are written as their numbers.
//
//     {"duration": 4,
//      "tracks": [{"name": "Officer", "kind": 0, "clips": [{"start": 0, "duration": 2, "animationClip": "Walk"}]},
//                 {"name": "Cues", "kind": 1, "markers": [{"time": 3.5, "signal": "Complete"}]},
//                 {"name": "Sound", "kind": 2, "trackType": "Audio",
//                  "clips": [{"start": 1, "duration": 2, "easeOutDuration": 0.5, "settings": {"looping": true}}]}]}

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"

namespace engine::timeline {

// The fields of a custom clip's behaviour, kept as a JSON object until the track's type reads them.
struct ClipSettings {
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace engine::timeline

namespace engine {

// Any JSON object, replaced whole.
template <>
struct JsonAdapter<timeline::ClipSettings> {
    static nlohmann::json Write(const timeline::ClipSettings& settings) { return settings.fields; }
    static void Overlay(timeline::ClipSettings& settings, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_object()) return overlay.WrongKind("an object", json);
        settings.fields = json;
    }
};

}  // namespace engine

namespace engine::timeline {

enum class TrackKind {
    Animation = 0,  // bound to an Animator: each clip plays its animation when the clip starts
    Signal = 1,     // bound to a SignalReceiver: each marker sends its signal when its time is passed
    Custom = 2,     // a registered track type (TrackTypeRegistry): a mixer over one behaviour per clip
};

// A clip covers [start, start + duration). Its weight, which a custom track's mixer reads, rises
// from 0 to 1 over the ease-in and falls back to 0 over the ease-out along the engine's S-shaped
// ease (flat at both ends), so that two clips easing across the same span always weigh 1 together.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string animationClip;  // Animation tracks: the animator state it plays; empty for none
    double easeInDuration = 0.0;
    double easeOutDuration = 0.0;
    ClipSettings settings;  // Custom tracks

    [[nodiscard]] double end() const noexcept { return start + duration; }

    ZR_FIELDS(start, duration, animationClip, easeInDuration, easeOutDuration, settings)
};

struct SignalMarker {
    double time = 0.0;
    std::string signal;  // the name the bound receiver reacts to
    ZR_FIELDS(time, signal)
};

struct TimelineTrack {
    std::string name;  // what a binding may name it by; empty tracks are bound by index
    TrackKind kind = TrackKind::Animation;
    std::string trackType;  // Custom tracks: the registered type that makes its behaviours
    std::vector<TimelineClip> clips;
    std::vector<SignalMarker> markers;  // Signal tracks
    ZR_FIELDS(name, kind, trackType, clips, markers)
};

struct TimelineAsset {
    std::string name;
    double duration = 0.0;
    std::vector<TimelineTrack> tracks;

    // The index of the track of that name, if any (track names are unique; empty names find nothing).
    [[nodiscard]] std::optional<std::size_t> FindTrack(std::string_view trackName) const noexcept;
    // What makes the timeline unplayable (a time that is negative or not finite, a clip of no
    // length or with eases longer than itself, a marker past the end, content on a track of the
    // wrong kind, a repeated track name, an unknown track type), or nothing.
    [[nodiscard]] std::optional<std::string> Problem() const;

    ZR_FIELDS(name, duration, tracks)
};

}  // namespace engine::timeline

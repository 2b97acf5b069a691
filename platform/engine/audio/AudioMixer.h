#pragma once
// An audio mixer: groups that sources play into, snapshots of the groups' volumes, and exposed
// parameters through which code sets a group's volume or pitch by name. Loaded like any record
// (Resources::Load<AudioMixer>); enums are written as their numbers.
//
//     {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
//      "snapshots": [{"name": "All"}, {"name": "Quiet", "volumes": {"Music": -80}}],
//      "exposedParameters": [{"name": "Volume", "group": "Master"},
//                            {"name": "MusicPitch", "group": "Music", "property": 1}],
//      "startSnapshot": "All"}
//
// Groups are listed in hierarchy order: a parent before its children (a group without a parent is
// a root). A group's path is its parents' names and its own joined with '/' ("Master/Music").
// Volumes are in decibels: a snapshot leaves a group it does not name at 0 dB, and -80 dB or less
// is silence. A group's pitch is 1 unless an exposed parameter sets it.
//
// Mixing. The mixer starts in its start snapshot (the first when none is named). A transition moves
// every group volume linearly from where it stands to the target snapshot's over the given seconds
// of real time (unscaled, so the game's time scale does not slow it). A value set through an
// exposed parameter holds whatever the snapshots say. Nothing is heard: a group's gain is what it
// would apply to the sound passing through it and its parents.
//
// Loading reports what does not fit (a repeated name, an unknown parent, group or start snapshot)
// as a warning and leaves it out; the mixer then works with the rest. Groups and snapshots are
// handed out as handles that keep the mixer alive, so a mixer is always held by a shared_ptr, as
// every loaded asset is.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

struct AudioMixerGroupRecord {
    std::string name;
    std::string parent;  // empty: a root
    ZR_FIELDS(name, parent)
};

struct AudioMixerSnapshotRecord {
    std::string name;
    std::map<std::string, float> volumes;  // group name -> dB
    ZR_FIELDS(name, volumes)
};

enum class AudioMixerProperty { Volume = 0, Pitch = 1 };

struct AudioMixerExposedParameter {
    std::string name;
    std::string group;
    AudioMixerProperty property = AudioMixerProperty::Volume;
    ZR_FIELDS(name, group, property)
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float SILENCE_DB = -80.0f;

    std::string name;

    // The groups whose path contains `subPath`, in the mixer's order; every group for "".
    [[nodiscard]] std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath);
    // No snapshot when the mixer has none of that name.
    [[nodiscard]] AudioMixerSnapshot FindSnapshot(std::string_view snapshotName);
    // The snapshot the mixer is in or moving to; no snapshot when the mixer has none.
    [[nodiscard]] AudioMixerSnapshot targetSnapshot();

    // Sets the exposed parameter until it is set again: a volume in dB (clamped to [-80, 20]) or a
    // pitch (clamped to [0.01, 10]). An unknown name or a value that is not a number is logged and
    // answers false.
    bool SetFloat(std::string_view parameterName, float value);
    // The parameter's value now (set, or else from the snapshots); nothing for an unknown name.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view parameterName) const;

    ZR_FIELDS(name, groups, snapshots, exposedParameters, startSnapshot)

private:
    friend class AudioMixerGroup;
    friend class AudioMixerSnapshot;
    friend struct JsonAdapter<AudioMixer>;

    struct Binding {
        std::string name;
        std::size_t group = 0;
        AudioMixerProperty property = AudioMixerProperty::Volume;
        std::optional<float> value;  // set by SetFloat
    };

    // Resolves the names of the record into indices, reports what does not fit, and starts in the
    // start snapshot.
    void Prepare(JsonOverlay& overlay);
    [[nodiscard]] std::optional<std::size_t> GroupIndex(std::string_view groupName) const;
    [[nodiscard]] std::optional<std::size_t> SnapshotIndex(std::string_view snapshotName) const;
    // The exposed parameter that holds the property of the group, if one does.
    [[nodiscard]] const Binding* BindingOf(std::size_t group, AudioMixerProperty property) const;

    void TransitionTo(std::size_t snapshot, float seconds);
    // In dB, from the snapshots and any exposed parameter that holds it.
    [[nodiscard]] float Volume(std::size_t group) const;
    [[nodiscard]] float SnapshotVolume(std::size_t group) const;
    [[nodiscard]] float Gain(std::size_t group) const;

    // The record.
    std::vector<AudioMixerGroupRecord> groups;
    std::vector<AudioMixerSnapshotRecord> snapshots;
    std::vector<AudioMixerExposedParameter> exposedParameters;
    std::string startSnapshot;

    // Prepared from the record.
    std::vector<std::string> m_paths;
    std::vector<std::optional<std::size_t>> m_parents;
    std::vector<std::vector<float>> m_snapshotVolumes;  // [snapshot][group], dB
    std::vector<Binding> m_bindings;

    // The transition: from the volumes of its start to those of the target snapshot.
    std::optional<std::size_t> m_target;
    std::vector<float> m_fromVolumes;
    double m_transitionStart = 0.0;
    float m_transitionSeconds = 0.0f;
};

// Read as any record, then prepared to mix.
template <>
struct JsonAdapter<AudioMixer> {
    using Fields = JsonObjectAdapter<AudioMixer, detail::RecordFields>;
    static nlohmann::json Write(const AudioMixer& mixer) { return Fields::Write(mixer); }
    static void Overlay(AudioMixer& mixer, const nlohmann::json& json, JsonOverlay& overlay) {
        Fields::Overlay(mixer, json, overlay);
        mixer.Prepare(overlay);
    }
};

}  // namespace engine

#pragma once
// Custom track types by name, so that a timeline record names the code that plays its custom
// tracks ("trackType": "Audio"). A type is a mixer behaviour made once per track and a clip
// behaviour made once per clip, whose listed fields (ZR_FIELDS) are overlaid from the clip's
// settings. Registering a name again replaces the earlier type.
//
//     TrackTypeRegistry::Register<AudioMixer, AudioClipBehaviour>("Audio");

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/TimelineAsset.h"

namespace engine::timeline {

template <typename T>
concept PlayableBehaviourType = std::derived_from<T, PlayableBehaviour> && std::default_initializable<T>;

class TrackTypeRegistry {
public:
    template <PlayableBehaviourType Mixer, PlayableBehaviourType Clip>
    requires Record<Clip>
    static void Register(std::string name) {
        Types().insert_or_assign(std::move(name), Factories{&MakeMixer<Mixer>, &MakeClip<Clip>});
    }

    [[nodiscard]] static bool Contains(std::string_view name);
    // Unknown names throw KeyNotFoundException: a timeline is checked against the registry before
    // it plays.
    [[nodiscard]] static std::unique_ptr<PlayableBehaviour> CreateMixer(std::string_view name);
    // Problems with the settings go to the overlay's warnings; the fields concerned keep their defaults.
    [[nodiscard]] static std::unique_ptr<PlayableBehaviour> CreateClip(std::string_view name,
                                                                       const ClipSettings& settings,
                                                                       JsonOverlay& overlay);

private:
    struct Factories {
        std::unique_ptr<PlayableBehaviour> (*mixer)();
        std::unique_ptr<PlayableBehaviour> (*clip)(const ClipSettings& settings, JsonOverlay& overlay);
    };

    template <typename Mixer>
    static std::unique_ptr<PlayableBehaviour> MakeMixer() {
        return std::make_unique<Mixer>();
    }
    template <typename Clip>
    static std::unique_ptr<PlayableBehaviour> MakeClip(const ClipSettings& settings, JsonOverlay& overlay) {
        auto clip = std::make_unique<Clip>();
        overlay.Apply(*clip, settings.fields);
        return clip;
    }

    [[nodiscard]] static std::map<std::string, Factories, std::less<>>& Types();
    [[nodiscard]] static const Factories& Find(std::string_view name);
};

}  // namespace engine::timeline

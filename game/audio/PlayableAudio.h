#pragma once
// The running behaviour of one clip on a timeline's audio track. The timeline fills its asset from
// the clip's settings, so it plays exactly what the asset sets (asset defaults for what is unset).

#include "game/audio/PlayableAudioAsset.h"
#include "platform/engine/timeline/PlayableBehaviour.h"

class PlayableAudio : public engine::timeline::PlayableBehaviour {
public:
    [[nodiscard]] const PlayableAudioAsset& Asset() const noexcept { return m_asset; }

    // The clip settings are read as the asset's fields.
    template <typename Visitor>
    void ZrVisitFields(Visitor&& visit) {
        m_asset.ZrVisitFields(visit);
    }
    template <typename Visitor>
    void ZrVisitFields(Visitor&& visit) const {
        m_asset.ZrVisitFields(visit);
    }

private:
    PlayableAudioAsset m_asset;
};

#pragma once
// Records whether a reward-video offer on a button was taken: an "in_game_rv_offered" event opens
// before the button's first frame and is sent, with the offer, the ad location and whether the
// button was pressed, when the component goes. Main thread only.

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class InGameRVOfferedAnalyticsButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "in_game_rv_offered";

    // What the video would give.
    void SetOfferReward(std::string offerReward) { m_offerReward = std::move(offerReward); }
    void SetAdLocation(std::string adLocation) { m_adLocation = std::move(adLocation); }
    [[nodiscard]] const std::string& OfferReward() const noexcept { return m_offerReward; }
    [[nodiscard]] const std::string& AdLocation() const noexcept { return m_adLocation; }
    void OnButtonClicked() noexcept { m_accepted = true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string m_offerReward;
    std::string m_adLocation;
    bool m_accepted = false;
    int m_evKey = -1;
    ZRCore::Subscription m_clicked;
};

}  // namespace ZRGameplay

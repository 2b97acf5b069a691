#pragma once
// The coins of the city map's away earnings. Once the zone manager has registered the
// territories, it spreads the money available over a number of coins that grows with the unlocked
// territories (the remainder of the split is not paid). A collected coin pays its share after the
// "int_meta_collect" interstitial and leaves the map a while later. Leaving the map stores the time
// and the value of the coins not yet collected. After a territory unlock the camera glides to the
// nearest coin. Main thread only.

#include <string_view>

#include "game/modes/citymap/CityMapManager.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/Money.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class MoneyManager : public CityMapManager<Money> {
public:
    // Seconds from a coin's payment to its leaving the map.
    static constexpr float DELAY = 2.5f;
    static constexpr std::string_view BANK_CONTEXT = "city_map_screen";
    static constexpr std::string_view REWARD_TYPE = "collect";

    // Scene setting.
    void SetCamera(DragCamera* camera) noexcept { m_camera = camera; }

    // The money on the map now, from the stored time and money left and the backend's tuning.
    [[nodiscard]] static int GetCashAvailable();
    // The coin count for the highest unlocked territory order (-1 for none).
    [[nodiscard]] int CoinCount(int lastAreaUnlocked) const;
    // The value of one coin on this visit.
    [[nodiscard]] int Split() const noexcept { return m_split; }

    // The coins' callback: pays the coin after its interstitial.
    void OnCollect(Money* money);
    void TransitionToClosestMoney();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnNextFrame();
    engine::Routine ReturnLater(engine::Ref<Money> money);
    void SaveOnLeaving();

    engine::Ref<DragCamera> m_camera;
    int m_split = 0;
    ZRCore::Subscription m_leaving;
    ZRCore::Subscription m_zoneUnlockFinished;
};

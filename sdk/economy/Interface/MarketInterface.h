#pragma once

#include "platform/engine/InterfaceRef.h"
#include "platform/engine/MonoBehaviour.h"
#include "sdk/core/SaveData/IBucketRegistrar.h"
#include "sdk/economy/Interface/IMarket.h"

namespace ZRGameCore {

// The boot scene's component that names the market service. The save data manager asks it for the
// market's buckets.
class MarketInterface : public engine::MonoBehaviour, public ZRCore::SaveData::IBucketRegistrar {
public:
    // Null when none is set or it is gone.
    [[nodiscard]] virtual IMarket* GetMarketServer() const { return m_marketServer.Get(); }
    // Filled by the boot scene.
    void SetMarketServer(IMarket* marketServer) { m_marketServer = marketServer; }

    void RegisterBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
        if (IMarket* market = GetMarketServer()) market->RegisterBuckets(saveDataManager);
    }

private:
    engine::InterfaceRef<IMarket> m_marketServer;
};

}  // namespace ZRGameCore

#pragma once

#include "sdk/core/SaveData/IBucketRegistrar.h"

namespace ZRGameCore {

class MarketInterface;

// A market service that the launch sequence starts once and tells of focus changes.
class IMarket : public ZRCore::SaveData::IBucketRegistrar {
public:
    virtual void Initialise(MarketInterface* marketInterface) = 0;
    virtual void DoOnApplicationPause(bool isPaused) = 0;
};

}  // namespace ZRGameCore

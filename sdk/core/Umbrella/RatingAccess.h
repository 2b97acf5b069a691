#pragma once

#include "sdk/core/Umbrella.h"
#include "sdk/services/Rating/RatingsManager.h"

namespace ZRCore {

// The rating part of the facade. Guarded: nothing happens without a ratings manager.
class Umbrella::RatingAccess {
public:
    explicit RatingAccess(ZRRating::Rating::RatingsManager* ratingsManager);

    void TryShowRatingPopUp();

private:
    ZRRating::Rating::RatingsManager* m_ratingsManager;
};

}  // namespace ZRCore

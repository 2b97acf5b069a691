#include "sdk/core/Umbrella/RatingAccess.h"

namespace ZRCore {

Umbrella::RatingAccess::RatingAccess(ZRRating::Rating::RatingsManager* ratingsManager)
    : m_ratingsManager(ratingsManager) {}

void Umbrella::RatingAccess::TryShowRatingPopUp() {
    if (m_ratingsManager) m_ratingsManager->TryShowRatingsPopUp();
}

}  // namespace ZRCore

#include "sdk/services/Rating/RatingsManager.h"

namespace ZRRating::Rating {

void RatingsManager::TryShowRatingsPopUp() {}

}  // namespace ZRRating::Rating

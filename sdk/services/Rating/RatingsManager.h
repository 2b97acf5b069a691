#pragma once

namespace ZRRating::Rating {

// Asks the player once per install, after enough plays, to rate the game.
class RatingsManager {
public:
    void TryShowRatingsPopUp();
};

}  // namespace ZRRating::Rating

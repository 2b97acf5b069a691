#pragma once
// The road around the patrol car drawn from above as lines of text: ahead is up. Road edges are
// '|', lane lines ':', each car shows its number plate in brackets ("[AB 123]"), the patrol car
// is "[POLICE]", the scanner's target is marked with '*' on both sides and the scanner's aim is '+'.

#include <string>
#include <vector>

#include "RoadSnapshot.h"

class RoadView {
public:
    // Metres of road shown behind and ahead of the patrol car.
    static constexpr float BEHIND = 20.0f;
    static constexpr float AHEAD = 100.0f;

    // `height` lines of `width` characters; blank lines without a patrol.
    [[nodiscard]] static std::vector<std::string> Render(const RoadSnapshot& road, int width, int height);
};

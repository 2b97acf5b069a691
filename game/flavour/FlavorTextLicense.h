#pragma once

#include <cstdint>

// The licence check's feedback text. For now it names the tones of its texts; the component that
// shows them comes with the licence check.
class FlavorTextLicense {
public:
    enum class FlavorTextType : std::int32_t { GOOD, SPECIAL, BAD };

    FlavorTextLicense() = delete;
};

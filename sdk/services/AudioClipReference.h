#pragma once

namespace ZRAudio {

// A clip of the sound catalogue with the volume it plays at.
struct AudioClipReference {};

}  // namespace ZRAudio

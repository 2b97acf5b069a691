#pragma once

namespace ZRAudio {

// The game's sound catalogue.
struct AudioSoundList {};

}  // namespace ZRAudio

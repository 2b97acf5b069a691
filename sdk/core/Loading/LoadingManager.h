#pragma once

namespace ZRCore::Loading {

// Decides when the boot phase ends: shows the loading screen while the registered loading
// dependencies finish, then loads the game scene.
class LoadingManager {};

}  // namespace ZRCore::Loading

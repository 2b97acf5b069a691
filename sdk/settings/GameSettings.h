#pragma once

namespace ZRGameSettings {

// The core SDK settings as their readers see them, one area per property.
class GameSettings {
public:
    virtual ~GameSettings() = default;

protected:
    GameSettings() = default;
};

}  // namespace ZRGameSettings

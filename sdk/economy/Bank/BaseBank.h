#pragma once

namespace ZRGameCore::Bank {

// The player's in-game money per currency, whichever storage the project chose.
class BaseBank {
public:
    virtual ~BaseBank() = default;

protected:
    BaseBank() = default;
};

}  // namespace ZRGameCore::Bank

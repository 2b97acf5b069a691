#pragma once

#include <string>
#include <utility>

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameCore::Interface {

// The boot scene's game-core component: names the bank kind that the launch sequence creates, by
// its full type name ("ZRGameCore.Bank.LocalBank"); empty for a game without a bank.
class GameCoreInterface : public engine::MonoBehaviour {
public:
    struct SelectedBank {
        std::string bankType;
    };

    [[nodiscard]] const std::string& GetBankType() const noexcept { return m_selectedBank.bankType; }

    // Filled by the boot scene.
    void SetBankType(std::string bankType) { m_selectedBank.bankType = std::move(bankType); }

private:
    SelectedBank m_selectedBank;
};

}  // namespace ZRGameCore::Interface

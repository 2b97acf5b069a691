#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/patrol/PAInstructionSeverity.h"
#include "platform/engine/Reflection.h"
#include "sdk/core/Utils/MonoSingleton.h"

// The game's flavour texts. This declares what the patrol's pull-over bubble calls; the reaction,
// bribe and ram texts come with the interrogation's screens, so for now it holds the pull-over
// instructions only.
class FlavourTextManager : public ZRCore::Utils::MonoSingleton<FlavourTextManager> {
public:
    // The instruction keys per severity and how far each list has been cycled.
    struct PullOverInstructions {
        std::vector<std::string> politeInstructions{"PolitePA.String1", "PolitePA.String2", "PolitePA.String3"};
        std::vector<std::string> firmInstructions{"FirmPA.String1", "FirmPA.String2", "FirmPA.String3"};
        std::vector<std::string> threateningInstructions{"ThreateningPA.String1", "ThreateningPA.String2",
                                                         "ThreateningPA.String3"};
        int politeRequestCount = 0;
        int firmRequestCount = 0;
        int threateningRequestCount = 0;

        ZR_FIELDS(politeInstructions, firmInstructions, threateningInstructions, politeRequestCount,
                  firmRequestCount, threateningRequestCount)
    };

    // The next key of the severity's list, which is cycled: the first request of a severity gives
    // its second key. None for an unknown severity or an empty list.
    [[nodiscard]] std::optional<std::string> GetPullOverRequest(PAInstructionSeverity type);

protected:
    void Init() override;

private:
    // Shuffled once, when the manager is first accessed.
    PullOverInstructions m_pullOverInstruction;
};

#pragma once

#include <string_view>

// The driving-licence check's scene (LevelManager::LICENSE_SCENE), loaded over the interrogation:
// the play mode with the licence card (its animated card, one markable entry per licence item on
// the "Passport" layer, the paintable surface the marker draws on), the marker pen with its rest
// and ready anchors, and the screen painter. It is removable and goes with the interrogation.
class LicenseScene {
public:
    static constexpr std::string_view CARD_ANIMATOR = "Animators/DriverLicense";
    // The check's data covering every level.
    static constexpr std::string_view DATA = "Configs/PassportCheckData";

    LicenseScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};

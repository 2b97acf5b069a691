#pragma once

#include "sdk/settings/FirebaseScriptableObject.h"

namespace ZRFirebase {

// The game's own settings object, "VornaGameSettings": kept by the server component and overlaid
// again with the remote JSON at every request.
class VornaGameSettings : public SettingsObject<VornaGameSettings> {
public:
    static constexpr const char* NAME = "VornaGameSettings";

    // No fields yet; spelled out because an empty ZR_FIELDS() leaves its visitor unused.
    template <typename ZrVisitor>
    void ZrVisitFields(ZrVisitor&& /*visit*/) const {}
};

}  // namespace ZRFirebase

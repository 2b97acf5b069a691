#pragma once

#include "sdk/settings/FirebaseScriptableObject.h"

namespace ZRFirebase {

// The game's own settings object, "VornaGameSettings".
class VornaGameSettings : public FirebaseScriptableObject {};

}  // namespace ZRFirebase

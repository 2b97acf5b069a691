#include "sdk/settings/VornaGameSettingsManager.h"

namespace ZRVorna {

std::shared_ptr<ZRFirebase::VornaGameSettings> VornaGameSettingsManager::GetVornaGameSettings() { return nullptr; }

}  // namespace ZRVorna

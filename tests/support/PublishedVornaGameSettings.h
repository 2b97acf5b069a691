#pragma once
// The game's settings object behind the facade, from the shipped assets with no remote values, as
// the server systems publish it (header-only: only the SDK's test programs link the settings).
// Needs a running engine: both parts are components. The server component keeps the one object, so
// a test edits it in memory through Settings(). The facade keeps the first publication of its run,
// so make one per test.

#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/VornaGameSettings.h"
#include "sdk/settings/VornaGameSettingsManager.h"

namespace zrtest {

class PublishedVornaGameSettings {
public:
    PublishedVornaGameSettings() {
        ZRCore::Umbrella::InitialiseFirebaseServer(
            engine::GameObject::Create("Server")->AddComponent<ZRFirebase::FirebaseServerManager>());
        ZRCore::Umbrella::InitialiseVornaGameSettingsUmbrella(
            engine::GameObject::Create("Settings")->AddComponent<ZRVorna::VornaGameSettingsManager>());
    }
    PublishedVornaGameSettings(const PublishedVornaGameSettings&) = delete;
    PublishedVornaGameSettings& operator=(const PublishedVornaGameSettings&) = delete;

    [[nodiscard]] static ZRFirebase::VornaGameSettings& Settings() {
        return *ZRCore::Umbrella::VornaGameSettings()->GetVornaGameSettings();
    }
};

}  // namespace zrtest

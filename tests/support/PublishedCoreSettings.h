#pragma once
// Core settings of a test's own, published through the facade as the boot scene's settings source
// would publish them (header-only: only the SDK's test programs link the settings). Needs a running
// engine: the source is a component. Change Settings() and call Update() to raise the
// settings-updated event. The facade keeps the first publication of its run, so make one per test.

#include <memory>

#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/GameSettingsManager.h"
#include "tests/support/TestSettingsSource.h"

namespace zrtest {

class PublishedCoreSettings {
public:
    PublishedCoreSettings() {
        m_manager.Initialise(
            *engine::GameObject::Create("Settings Source")->AddComponent<TestSettingsSource>(m_settings));
        ZRCore::Umbrella::InitialiseGameSettingsUmbrella(&m_manager);
    }
    PublishedCoreSettings(const PublishedCoreSettings&) = delete;
    PublishedCoreSettings& operator=(const PublishedCoreSettings&) = delete;

    [[nodiscard]] ZRFirebase::FirebaseGameSettings& Settings() noexcept { return *m_settings; }
    static void Update() { ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent(); }

private:
    std::shared_ptr<ZRFirebase::FirebaseGameSettings> m_settings = std::make_shared<ZRFirebase::FirebaseGameSettings>();
    ZRGameSettings::GameSettingsManager m_manager;
};

}  // namespace zrtest

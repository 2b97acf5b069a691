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
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/GameSettingsManager.h"
#include "sdk/settings/IGameSettings.h"

namespace zrtest {

class PublishedCoreSettings {
public:
    PublishedCoreSettings() {
        m_manager.Initialise(*engine::GameObject::Create("Settings Source")->AddComponent<Source>(m_settings));
        ZRCore::Umbrella::InitialiseGameSettingsUmbrella(&m_manager);
    }
    PublishedCoreSettings(const PublishedCoreSettings&) = delete;
    PublishedCoreSettings& operator=(const PublishedCoreSettings&) = delete;

    [[nodiscard]] ZRFirebase::FirebaseGameSettings& Settings() noexcept { return *m_settings; }
    static void Update() { ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent(); }

private:
    class Source final : public ZRGameSettings::GameSettingsInterface, public ZRGameSettings::IGameSettings {
    public:
        explicit Source(std::shared_ptr<ZRFirebase::FirebaseGameSettings> settings) : m_settings(std::move(settings)) {}
        [[nodiscard]] ZRGameSettings::IGameSettings* GetGameSettingsServer() override { return this; }
        void Initialise(ZRGameSettings::GameSettingsInterface& /*settingsInterface*/) override {}
        void DoOnApplicationPause(bool /*paused*/) override {}
        [[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> GetGameSettings() const override {
            return m_settings;
        }

    private:
        std::shared_ptr<ZRFirebase::FirebaseGameSettings> m_settings;
    };

    std::shared_ptr<ZRFirebase::FirebaseGameSettings> m_settings = std::make_shared<ZRFirebase::FirebaseGameSettings>();
    ZRGameSettings::GameSettingsManager m_manager;
};

}  // namespace zrtest

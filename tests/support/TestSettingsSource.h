#pragma once
// A boot-scene settings source that answers the core settings the test holds, none while m_settings
// is null (header-only: only the SDK's test programs link the settings). It is a component, so it
// needs a running engine.

#include <memory>
#include <utility>

#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/IGameSettings.h"

namespace zrtest {

class TestSettingsSource final : public ZRGameSettings::GameSettingsInterface, public ZRGameSettings::IGameSettings {
public:
    explicit TestSettingsSource(std::shared_ptr<ZRFirebase::FirebaseGameSettings> settings = nullptr)
        : m_settings(std::move(settings)) {}

    [[nodiscard]] ZRGameSettings::IGameSettings* GetGameSettingsServer() override { return this; }
    [[nodiscard]] bool HasSettings() const override { return m_settings != nullptr; }
    void Initialise(ZRGameSettings::GameSettingsInterface& /*settingsInterface*/) override {}
    void DoOnApplicationPause(bool /*paused*/) override {}
    [[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> GetGameSettings() const override { return m_settings; }

    std::shared_ptr<ZRFirebase::FirebaseGameSettings> m_settings;
};

}  // namespace zrtest

#pragma once
// Drivers over the game's real buckets and backend settings (GameFlowFixture), with the test's own
// driver assets and character templates.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace zrtest {

class DriverFixture : public GameFlowFixture {
protected:
    // The backend's game settings: members of its halvornGameSettings block.
    [[nodiscard]] bool StartWithSettings(const std::string& members) {
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json", R"({"halvornGameSettings": {)" + members + "}}");
        return StartOnline();
    }
    [[nodiscard]] bool Logged(std::string_view part) const { return m_sdkLog.Contains(part); }
    // A driver asset at path whose clientID is the path, as random drivers are authored.
    void WriteDriver(const std::string& path, const std::string& members = "") const {
        m_assets.Write(path + ".json",
                       R"({"clientID": ")" + path + "\"" + (members.empty() ? "" : ", " + members) + "}");
    }
    [[nodiscard]] static std::shared_ptr<DriverData> Load(const std::string& path) {
        return engine::Resources::Load<DriverData>(path);
    }
    // Empty character templates under "Characters/".
    static void RegisterCharacters(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            engine::TemplateRegistry::Register(std::string(DriverData::CHARACTER_PATH) + name,
                                               [](engine::GameObject& /*root*/) {});
    }
    // A singleton component of T made on an inactive object, so that its one-time set-up runs
    // with the values given first, as the game scene builds it.
    template <typename T, typename Configure>
    static T* MakeManager(Configure configure) {
        engine::GameObject* object = engine::GameObject::Create(typeid(T).name());
        object->SetActive(false);
        T* manager = object->AddComponent<T>();
        configure(*manager);
        object->SetActive(true);
        return manager;
    }
};

}  // namespace zrtest

#pragma once
// Base of the settings records that ship as assets among the resources and are read through one
// shared instance per record type:
//
//     struct GameplaySettings : ZRGameplay::GenericConfig<GameplaySettings> {
//         float m_brakeForce = 12.0f;
//         ZR_FIELDS(m_brakeForce)
//     };
//     const float force = GameplaySettings::Instance().m_brakeForce;
//
// The asset is found at the record's full type name ("ZRVorna.ConfigParams"; the class name
// alone for a record in no namespace), else under "Configs/". A record with no asset at either
// path is logged once by name and its field defaults stand in, so no reader meets a missing
// record. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/Resources.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/records/Reflection.h"
#include "platform/os/Files.h"

namespace ZRGameplay {

namespace detail {
void ReportMissingConfig(const std::string& typeName, const std::string& fallbackPath);
}  // namespace detail

template <typename T>
class GenericConfig {
public:
    static constexpr const char* CONFIG_LOCATION_OLD = "Configs";

    // Loads on first use; afterwards a test and a return.
    [[nodiscard]] static T& Instance() {
        if (!s_instance) Load();
        return *s_instance;
    }
    // Reads answer this record from now on; null makes the next read load again.
    static void SetInstance(std::shared_ptr<T> record) noexcept { s_instance = std::move(record); }

    // The asset at the full type name, else at "Configs/" + that name, else the field defaults.
    static void Load() {
        static_assert(engine::Record<T>, "a settings record lists its fields with ZR_FIELDS");
        const std::string typeName = engine::FullTypeName(typeid(T));
        const std::string fallbackPath = std::string(CONFIG_LOCATION_OLD) + "/" + typeName;
        s_instance = engine::Resources::Load<T>(typeName);
        if (!s_instance) s_instance = engine::Resources::Load<T>(fallbackPath);
        if (s_instance) return;
        detail::ReportMissingConfig(typeName, fallbackPath);
        s_instance = std::make_shared<T>();
    }

    // Settings assets are authored as files among the resources, so the game makes none.
    static void CreateConfig() noexcept {}
    // Makes the folder and its missing parents when it does not exist; a failure is logged.
    static void ValidateDirectory(const std::filesystem::path& directory) {
        (void)platform::Files::CreateDirectories(directory);
    }

protected:
    GenericConfig() = default;

private:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace ZRGameplay

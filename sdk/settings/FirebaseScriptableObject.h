#pragma once
// Settings objects: records filled in three layers matched by field name, each over the one before:
// the field defaults of the class, the asset under "FirebaseConfigs" that ships with the game, and
// the JSON that the remote configuration holds under the object's name. A settings class derives
// from SettingsObject<itself> and lists its fields with ZR_FIELDS; overlay and loading come with it:
//
//     class LevelOrder : public SettingsObject<LevelOrder> {
//         std::vector<std::string> orderedLevelIDs;
//     public:
//         ZR_FIELDS(orderedLevelIDs)
//     };

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/Resources.h"
#include "platform/engine/records/RecordJson.h"

namespace ZRFirebase {

class FirebaseScriptableObject {
public:
    // A copy of the asset at a resource path, or null when there is none. Callers get copies so
    // that their changes never reach the loaded asset.
    using AssetCopier = std::shared_ptr<FirebaseScriptableObject> (*)(std::string_view path);

    virtual ~FirebaseScriptableObject() = default;

    // Overlays the fields that the JSON object names: nested records member by member, arrays
    // replaced whole, absent members kept. Text that is not JSON is logged and changes nothing.
    virtual void OverrideValues(std::string_view json) = 0;

    // The copier of a settings class, or null for a type that is not one.
    [[nodiscard]] static AssetCopier CopierOf(const std::type_info& type);

    // The asset's name: its file name unless its JSON names another.
    std::string name;

protected:
    FirebaseScriptableObject() = default;
    FirebaseScriptableObject(const FirebaseScriptableObject&) = default;
    FirebaseScriptableObject& operator=(const FirebaseScriptableObject&) = default;

    static bool RegisterCopier(const std::type_info& type, AssetCopier copier);
    void ReportOverlay(const engine::OverlayResult& result) const;
};

template <typename Derived>
class SettingsObject : public FirebaseScriptableObject {
public:
    void OverrideValues(std::string_view json) final {
        ReportOverlay(engine::RecordJson::Overlay(static_cast<Derived&>(*this), json));
    }

    static std::shared_ptr<FirebaseScriptableObject> CopyAsset(std::string_view path) {
        const auto asset = engine::Resources::Load<Derived>(path);
        return asset ? std::make_shared<Derived>(*asset) : nullptr;
    }

protected:
    // Naming s_registered here registers the copier of every settings class that the program makes,
    // so that a lookup by type finds it without a registration line per class.
    SettingsObject() noexcept { static_cast<void>(s_registered); }

private:
    static inline const bool s_registered = RegisterCopier(typeid(Derived), &CopyAsset);
};

}  // namespace ZRFirebase

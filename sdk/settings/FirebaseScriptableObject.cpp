#include "sdk/settings/FirebaseScriptableObject.h"

#include <typeindex>
#include <unordered_map>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRFirebase {

namespace {

using ZRCore::Debugging::Debugger;

// Filled during static initialisation and read-only afterwards.
std::unordered_map<std::type_index, FirebaseScriptableObject::AssetCopier>& Copiers() {
    static std::unordered_map<std::type_index, FirebaseScriptableObject::AssetCopier> s_copiers;
    return s_copiers;
}

}  // namespace

FirebaseScriptableObject::AssetCopier FirebaseScriptableObject::CopierOf(const std::type_info& type) {
    const auto found = Copiers().find(type);
    return found == Copiers().end() ? nullptr : found->second;
}

bool FirebaseScriptableObject::RegisterCopier(const std::type_info& type, AssetCopier copier) {
    Copiers().insert_or_assign(type, copier);
    return true;
}

void FirebaseScriptableObject::ReportOverlay(const engine::OverlayResult& result) const {
    if (!result.ok) {
        Debugger::Error("Could not update Scriptable object: " + name + " with JSON, because - " + result.error);
        return;
    }
    // A value of the wrong kind keeps the field as it was; say which, so a bad remote value is found.
    for (const auto& warning : result.warnings)
        Debugger::Warning("Scriptable object " + name + " kept a value: " + warning, SharedSystems::FIREBASE);
}

}  // namespace ZRFirebase

/*
 * Keeps one table from type name to factories, shared by the whole program. Add fills it as
 * registrations run; FindFactory and NamesOtherType look the "$type" text up in it, the first to
 * make a record or explain a refusal, the second only to tell kinds apart.
 */
#include "platform/engine/records/RecordTypes.h"

#include <algorithm>

#include "platform/engine/TypeName.h"

namespace engine {
namespace {
// Quoted and escaped as the files spell it.
std::string Quoted(const nlohmann::json& text) { return text.dump(); }
}  // namespace

// Built on the first call, so a registration in another .cpp finds it ready whatever the order of
// static initialisation.
std::map<std::string, RecordTypes::Factories, std::less<>>& RecordTypes::Registry() {
    static std::map<std::string, Factories, std::less<>> registry;
    return registry;
}

void RecordTypes::Add(std::string name, Factories factories) { Registry()[std::move(name)] = std::move(factories); }

RecordTypes::Factory RecordTypes::FindFactory(const nlohmann::json& typeName, std::type_index as, std::string& error) {
    if (!typeName.is_string()) {
        error = Quoted(TYPE_KEY) + " must be a string, found " + typeName.dump();
        return nullptr;
    }
    const auto& name = typeName.get_ref<const std::string&>();
    const auto entry = Registry().find(name);
    if (entry == Registry().end()) {
        error = "unknown record type " + Quoted(name);
        return nullptr;
    }
    // The type must match exactly: Create casts the void pointer back to the requested type, which
    // holds only for the factory that converted to it.
    for (const auto& [type, factory] : entry->second)
        if (type == as) return factory;

    // Name the requested type as the files do when it is registered itself.
    const auto requested = std::find_if(Registry().begin(), Registry().end(),
                                        [as](const auto& registered) { return registered.second.front().first == as; });
    error = "record type " + Quoted(name) + " is not " +
            (requested != Registry().end() ? Quoted(requested->first) : DemangledName(as.name())) +
            " or derived from it";
    return nullptr;
}

bool RecordTypes::NamesOtherType(const nlohmann::json& typeName, std::type_index type) {
    // False also for an unknown name, so such an object isn't passed by as another kind and Create
    // can report it.
    if (!typeName.is_string()) return false;
    const auto entry = Registry().find(typeName.get_ref<const std::string&>());
    return entry != Registry().end() &&
           std::none_of(entry->second.begin(), entry->second.end(),
                        [type](const auto& factory) { return factory.first == type; });
}

}  // namespace engine

#pragma once
// Record types by name, so that a record file may name its type ("$type": "PoliceCar") and a
// load of a base type makes the derived record. A derived record lists its own fields with
// ZR_FIELDS_WITH_BASE; a base record has a virtual destructor.
//
//     ZR_RECORD_TYPE(PoliceCarRecord, "PoliceCar", CarRecord);   // at namespace scope in a .cpp
//
// Registration runs during static initialisation, so the .cpp must be linked in: an object file
// of a static library that nothing else references is left out by the linker.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

class RecordTypes {
public:
    static constexpr const char* TYPE_KEY = "$type";

    // Registers Derived under `name`, loadable as itself and as each of Bases. Registering a name
    // again replaces the earlier type.
    template <Record Derived, Record... Bases>
    static void Register(std::string name) {
        static_assert((std::is_base_of_v<Bases, Derived> && ...), "a record type lists only its own bases");
        static_assert((std::has_virtual_destructor_v<Bases> && ...), "a base record needs a virtual destructor");
        Add(std::move(name), {{typeid(Derived), &Make<Derived, Derived>}, {typeid(Bases), &Make<Derived, Bases>}...});
    }

    // A new record from `object`: of the type its "$type" names, which must be T or registered as
    // derived from T, or a plain T when it names none; its fields overlaid from the object. Null
    // with `error` set when "$type" is not a string, is unknown, or names an unrelated type.
    template <Record T>
    [[nodiscard]] static std::shared_ptr<T> Create(const nlohmann::json& object, JsonOverlay& overlay,
                                                   std::string& error) {
        const auto named = object.find(TYPE_KEY);
        if (named == object.end()) return std::static_pointer_cast<T>(Make<T, T>(object, overlay));
        const Factory factory = FindFactory(*named, typeid(T), error);
        return factory ? std::static_pointer_cast<T>(factory(object, overlay)) : nullptr;
    }

    // True when `object` names a registered type that is neither T nor derived from it: a file of
    // another kind, which a sweep over a folder passes by.
    template <Record T>
    [[nodiscard]] static bool NamesOtherType(const nlohmann::json& object) {
        const auto named = object.find(TYPE_KEY);
        return named != object.end() && NamesOtherType(*named, typeid(T));
    }

private:
    // Makes the registered type and answers it as one of the types it may be loaded as.
    using Factory = std::shared_ptr<void> (*)(const nlohmann::json& object, JsonOverlay& overlay);
    using Factories = std::vector<std::pair<std::type_index, Factory>>;  // its own type first

    template <typename Made, typename As>
    static std::shared_ptr<void> Make(const nlohmann::json& object, JsonOverlay& overlay) {
        auto record = std::make_shared<Made>();
        overlay.Apply(*record, object);
        return std::shared_ptr<As>(std::move(record));
    }

    [[nodiscard]] static std::map<std::string, Factories, std::less<>>& Registry();
    static void Add(std::string name, Factories factories);
    [[nodiscard]] static Factory FindFactory(const nlohmann::json& typeName, std::type_index as, std::string& error);
    [[nodiscard]] static bool NamesOtherType(const nlohmann::json& typeName, std::type_index type);
};

}  // namespace engine

#define ZR_RECORD_TYPE_JOIN2(a, b) a##b
#define ZR_RECORD_TYPE_JOIN(a, b) ZR_RECORD_TYPE_JOIN2(a, b)
// Registers Type under Name, loadable as each listed base, when the program starts.
#define ZR_RECORD_TYPE(Type, Name, ...)                                                            \
    [[maybe_unused]] static const bool ZR_RECORD_TYPE_JOIN(zrRecordTypeRegistered_, __COUNTER__) = \
        (::engine::RecordTypes::Register<Type __VA_OPT__(, ) __VA_ARGS__>(Name), true)

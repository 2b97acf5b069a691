#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "sdk/ads/providers/AdsProviderBase.h"

namespace ZRAds::Ads {

// The concrete ad provider classes of the program, in the order they were registered, each with a
// way to make a fresh instance. The start-up registers the program's own providers
// (RegisterProjectProviders); tests register theirs. Only a concrete class with a parameterless
// constructor can be registered, so an abstract intermediate class is never made. Main thread only.
class AdsProviderRegistry {
public:
    AdsProviderRegistry() = delete;

    // A class registered again keeps its first place.
    template <std::derived_from<AdsProviderBase> T>
        requires(!std::is_abstract_v<T> && std::default_initializable<T>)
    static void Register() {
        Register(std::type_index(typeid(T)), [] { return std::unique_ptr<AdsProviderBase>(std::make_unique<T>()); });
    }
    // The provider classes that ship with the SDK.
    static void RegisterProjectProviders();
    // One new instance of each registered class, in registration order.
    [[nodiscard]] static std::vector<std::unique_ptr<AdsProviderBase>> CreateAll();

private:
    using Factory = std::function<std::unique_ptr<AdsProviderBase>()>;
    struct Entry {
        std::type_index type;
        Factory create;
    };

    static void Register(std::type_index type, Factory create);
    [[nodiscard]] static std::vector<Entry>& Entries();
};

}  // namespace ZRAds::Ads

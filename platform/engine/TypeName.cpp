/*
 * Turns a mangled type name into its C++ spelling, and into a form with dots between scopes.
 */
#include "platform/engine/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string DemangledName(const char* mangledName) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(mangledName);
}

std::string FullTypeName(const std::type_info& type) {
    const std::string scoped = DemangledName(type.name());
    std::string name;
    name.reserve(scoped.size());
    for (std::size_t at = 0; at < scoped.size(); ++at) {
        // The extra step skips the second colon: "engine::Camera" becomes "engine.Camera".
        if (scoped.compare(at, 2, "::") == 0) {
            name += '.';
            ++at;
        } else {
            name += scoped[at];
        }
    }
    return name;
}

}  // namespace engine

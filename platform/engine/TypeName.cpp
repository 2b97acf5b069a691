#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string_view scoped(status == 0 ? demangled.get() : type.name());
    std::string name;
    name.reserve(scoped.size());
    for (std::size_t at = 0; at < scoped.size(); ++at) {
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

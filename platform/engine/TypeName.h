#pragma once
// Readable names of C++ types. The full name is the one the system writes: namespaces and class,
// dot-separated ("ZRCore.Audio.AudioManager" for ZRCore::Audio::AudioManager). Objects made for
// singletons and settings assets are named and found by it.

#include <string>
#include <typeinfo>

namespace engine {

// The name as C++ spells it ("engine::Camera"), or the mangled name itself when it cannot be
// demangled.
[[nodiscard]] std::string DemangledName(const char* mangledName);

[[nodiscard]] std::string FullTypeName(const std::type_info& type);

}  // namespace engine

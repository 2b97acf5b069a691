#pragma once
// A type's full name as the system writes it: namespaces and class, dot-separated
// ("ZRCore.Audio.AudioManager" for ZRCore::Audio::AudioManager). Objects made for singletons and
// settings assets are named and found by it.

#include <string>
#include <typeinfo>

namespace engine {

[[nodiscard]] std::string FullTypeName(const std::type_info& type);

}  // namespace engine

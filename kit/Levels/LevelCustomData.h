#pragma once
// The custom data of a level: a settings asset of any kind, named by its resource path ("" for
// none). The reader names the type it expects.

#include <memory>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

// The asset as a T; null when there is none, or when its file names a type that is not a T (the
// engine logs that file).
template <engine::Record T>
[[nodiscard]] std::shared_ptr<T> LoadLevelCustomData(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<T>(path);
}

}  // namespace ZRGameplay

#pragma once
// The name of a scene, as scene lists and level assets hold it.

#include <string>

#include "platform/engine/records/Reflection.h"

struct SceneReference {
    std::string m_name;

    [[nodiscard]] const std::string& GetName() const noexcept { return m_name; }
    [[nodiscard]] bool Exists() const noexcept { return !m_name.empty(); }

    [[nodiscard]] bool operator==(const SceneReference&) const = default;

    ZR_FIELDS(m_name)
};

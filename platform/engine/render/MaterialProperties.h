#pragma once
// Named float and colour values of a shader ("_ZTest", "_Color"...). Nothing is drawn, so there
// is no shader to check names against: every name holds what was last set under it, and a name
// never set reads as 0 or transparent black, as an unset shader value does.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/maths/Color.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
    ZR_FIELDS(name, value)
};

struct MaterialColor {
    std::string name;
    Color value;
    ZR_FIELDS(name, value)
};

class MaterialProperties {
public:
    [[nodiscard]] bool HasFloat(std::string_view name) const noexcept;
    [[nodiscard]] float GetFloat(std::string_view name) const noexcept;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] bool HasColor(std::string_view name) const noexcept;
    [[nodiscard]] Color GetColor(std::string_view name) const noexcept;
    void SetColor(std::string_view name, const Color& value);

    [[nodiscard]] bool isEmpty() const noexcept { return m_floats.empty() && m_colors.empty(); }
    void Clear() noexcept;

    // In the order they were first set; a record file lists them under these names.
    ZR_FIELDS(m_floats, m_colors)

private:
    std::vector<MaterialFloat> m_floats;
    std::vector<MaterialColor> m_colors;
};

}  // namespace engine

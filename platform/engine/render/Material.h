#pragma once
// A material: a name and the shader values it draws with. Loaded like any record from
// "<path>.json" ({"m_floats": [{"name": "_ZTest", "value": 4}], "m_colors": [...]}) and named
// after its file; shared between the renderers that use it, and copied to change one alone.

#include <string>
#include <utility>

#include "platform/engine/maths/Color.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/render/MaterialProperties.h"

namespace engine {

class Material : public MaterialProperties {
public:
    // The name the shaders give the main colour.
    static constexpr const char* MAIN_COLOR = "_Color";

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    [[nodiscard]] Color color() const noexcept { return GetColor(MAIN_COLOR); }
    void SetColor(const Color& value) { MaterialProperties::SetColor(MAIN_COLOR, value); }
    using MaterialProperties::SetColor;

    // A plain field, as every loaded asset's name is.
    std::string name;

    ZR_FIELDS_WITH_BASE(MaterialProperties, name)
};

}  // namespace engine

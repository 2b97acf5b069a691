/*
 * Stores shader values as two lists, floats and colours, searched from the front by exact name.
 * The setters go through Put and the queries through Find, so a float and a colour may share a
 * name without meeting.
 */
#include "platform/engine/render/MaterialProperties.h"

#include <algorithm>

namespace engine {
namespace {
// The property of that name in a list of floats or colours, const or not; null when absent.
template <typename Properties>
auto* Find(Properties& properties, std::string_view name) noexcept {
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [name](const auto& property) { return property.name == name; });
    // Points into the vector, so it holds only until the list next grows or is cleared.
    return found == properties.end() ? nullptr : &*found;
}

template <typename Property, typename Value>
void Put(std::vector<Property>& properties, std::string_view name, const Value& value) {
    // Overwriting in place keeps the first-set order and one entry per name: setting "_ZTest" to 4
    // and then 8 leaves a single entry of 8.
    if (Property* found = Find(properties, name)) {
        found->value = value;
    } else {
        properties.push_back({std::string(name), value});
    }
}
}  // namespace

bool MaterialProperties::HasFloat(std::string_view name) const noexcept { return Find(m_floats, name) != nullptr; }

float MaterialProperties::GetFloat(std::string_view name) const noexcept {
    const MaterialFloat* found = Find(m_floats, name);
    // A stored 0 reads the same as an absent name; HasFloat tells them apart.
    return found ? found->value : 0.0f;
}

void MaterialProperties::SetFloat(std::string_view name, float value) { Put(m_floats, name, value); }

bool MaterialProperties::HasColor(std::string_view name) const noexcept { return Find(m_colors, name) != nullptr; }

Color MaterialProperties::GetColor(std::string_view name) const noexcept {
    const MaterialColor* found = Find(m_colors, name);
    return found ? found->value : Color::clear();
}

void MaterialProperties::SetColor(std::string_view name, const Color& value) { Put(m_colors, name, value); }

void MaterialProperties::Clear() noexcept {
    m_floats.clear();
    m_colors.clear();
}

}  // namespace engine

/*
 * Stores the lighting and fog values in one file-level record that the static accessors read and
 * write. Names, colours, modes and switches are stored as given, while numbers pass through
 * SetInRange, which checks them before they replace the old value. Each property is judged alone,
 * so combinations of values are not checked against each other.
 */
#include "platform/engine/render/RenderSettings.h"

#include <limits>
#include <string_view>
#include <utility>

#include "platform/engine/render/ValueCheck.h"

namespace engine {
namespace {

// The initialisers are the values in force until a setter is called; nothing here puts them back
// later.
struct Values {
    std::string skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor = Color::gray();
    Color ambientEquatorColor = Color::gray();
    Color ambientGroundColor = Color::gray();
    float ambientIntensity = 1.0f;
    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    int defaultReflectionResolution = 128;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    bool fog = false;
    Color fogColor = Color::gray();
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    // A Ref rather than a plain pointer, so that a light destroyed while it is the sun reads as
    // null instead of dangling.
    Ref<Light> sun;
};

// The single shared instance. Access is not synchronised, so reading and writing from different
// threads needs outside care.
Values s_values;

// Field and value share the type T, so one template serves float and int properties; the limits
// are double, which holds every int and float exactly. An ambientIntensity of 9 against the limit
// 8 is logged and the field keeps, say, its initial 1.
template <typename T>
void SetInRange(T& field, T value, std::string_view property, double min, double max) {
    if (detail::AcceptsValue("RenderSettings", property, value, min, max)) field = value;
}

// The largest finite float: used with both signs it admits every finite distance and leaves out
// the infinities.
constexpr double kAnyDistance = std::numeric_limits<float>::max();

}  // namespace

// Returns a reference to the stored string, so a caller that holds on to it sees later changes;
// copy it to remember the old skybox. The colour getters behave the same way.
const std::string& RenderSettings::skybox() noexcept { return s_values.skybox; }
// The name is not looked up, so a misspelt one is stored without complaint.
void RenderSettings::SetSkybox(std::string materialName) { s_values.skybox = std::move(materialName); }

AmbientMode RenderSettings::ambientMode() noexcept { return s_values.ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) noexcept { s_values.ambientMode = mode; }
const Color& RenderSettings::ambientSkyColor() noexcept { return s_values.ambientSkyColor; }
void RenderSettings::SetAmbientSkyColor(const Color& color) noexcept { s_values.ambientSkyColor = color; }
const Color& RenderSettings::ambientEquatorColor() noexcept { return s_values.ambientEquatorColor; }
void RenderSettings::SetAmbientEquatorColor(const Color& color) noexcept { s_values.ambientEquatorColor = color; }
const Color& RenderSettings::ambientGroundColor() noexcept { return s_values.ambientGroundColor; }
void RenderSettings::SetAmbientGroundColor(const Color& color) noexcept { s_values.ambientGroundColor = color; }
float RenderSettings::ambientIntensity() noexcept { return s_values.ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) {
    SetInRange(s_values.ambientIntensity, intensity, "ambientIntensity", 0.0, 8.0);
}

DefaultReflectionMode RenderSettings::defaultReflectionMode() noexcept { return s_values.defaultReflectionMode; }
void RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode mode) noexcept {
    s_values.defaultReflectionMode = mode;
}
int RenderSettings::defaultReflectionResolution() noexcept { return s_values.defaultReflectionResolution; }
// Only the range is checked: 100 is accepted although it is not a power of two.
void RenderSettings::SetDefaultReflectionResolution(int resolution) {
    SetInRange(s_values.defaultReflectionResolution, resolution, "defaultReflectionResolution", 16, 2048);
}
float RenderSettings::reflectionIntensity() noexcept { return s_values.reflectionIntensity; }
void RenderSettings::SetReflectionIntensity(float intensity) {
    SetInRange(s_values.reflectionIntensity, intensity, "reflectionIntensity", 0.0, 1.0);
}
int RenderSettings::reflectionBounces() noexcept { return s_values.reflectionBounces; }
// The lower limit is 1, so 0 bounces are refused; an intensity of 0 is accepted.
void RenderSettings::SetReflectionBounces(int bounces) {
    SetInRange(s_values.reflectionBounces, bounces, "reflectionBounces", 1, 5);
}

bool RenderSettings::fog() noexcept { return s_values.fog; }
// Turning fog off leaves its colour, mode and distances in place for the next time it is turned
// on.
void RenderSettings::SetFog(bool enabled) noexcept { s_values.fog = enabled; }
const Color& RenderSettings::fogColor() noexcept { return s_values.fogColor; }
void RenderSettings::SetFogColor(const Color& color) noexcept { s_values.fogColor = color; }
FogMode RenderSettings::fogMode() noexcept { return s_values.fogMode; }
void RenderSettings::SetFogMode(FogMode mode) noexcept { s_values.fogMode = mode; }
float RenderSettings::fogStartDistance() noexcept { return s_values.fogStartDistance; }
// Not compared with the end distance, so the two can be set in either order, and a reader may find
// the start beyond the end.
void RenderSettings::SetFogStartDistance(float distance) {
    SetInRange(s_values.fogStartDistance, distance, "fogStartDistance", -kAnyDistance, kAnyDistance);
}
float RenderSettings::fogEndDistance() noexcept { return s_values.fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) {
    SetInRange(s_values.fogEndDistance, distance, "fogEndDistance", -kAnyDistance, kAnyDistance);
}

Light* RenderSettings::sun() noexcept { return s_values.sun.Get(); }
// Null is allowed and means that no light is the sun.
void RenderSettings::SetSun(Light* light) noexcept { s_values.sun = light; }

}  // namespace engine

#pragma once
// The scene's lighting and fog, as the game's lighting moods set them. Nothing is drawn: the
// values are kept for the game and the host to read. One set serves the whole run; the game
// applies its lighting afresh at every level start.
//
// The skybox is kept by its material's name. Numbers outside their range are logged and
// refused, leaving the value as it was.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/render/Light.h"

namespace engine {

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class DefaultReflectionMode { Skybox, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    [[nodiscard]] static const std::string& skybox() noexcept;
    static void SetSkybox(std::string materialName);

    [[nodiscard]] static AmbientMode ambientMode() noexcept;
    static void SetAmbientMode(AmbientMode mode) noexcept;
    [[nodiscard]] static const Color& ambientSkyColor() noexcept;
    static void SetAmbientSkyColor(const Color& color) noexcept;
    [[nodiscard]] static const Color& ambientEquatorColor() noexcept;
    static void SetAmbientEquatorColor(const Color& color) noexcept;
    [[nodiscard]] static const Color& ambientGroundColor() noexcept;
    static void SetAmbientGroundColor(const Color& color) noexcept;
    [[nodiscard]] static float ambientIntensity() noexcept;
    // [0, 8]
    static void SetAmbientIntensity(float intensity);

    [[nodiscard]] static DefaultReflectionMode defaultReflectionMode() noexcept;
    static void SetDefaultReflectionMode(DefaultReflectionMode mode) noexcept;
    [[nodiscard]] static int defaultReflectionResolution() noexcept;
    // [16, 2048] pixels
    static void SetDefaultReflectionResolution(int resolution);
    [[nodiscard]] static float reflectionIntensity() noexcept;
    // [0, 1]
    static void SetReflectionIntensity(float intensity);
    [[nodiscard]] static int reflectionBounces() noexcept;
    // [1, 5]
    static void SetReflectionBounces(int bounces);

    [[nodiscard]] static bool fog() noexcept;
    static void SetFog(bool enabled) noexcept;
    [[nodiscard]] static const Color& fogColor() noexcept;
    static void SetFogColor(const Color& color) noexcept;
    [[nodiscard]] static FogMode fogMode() noexcept;
    static void SetFogMode(FogMode mode) noexcept;
    [[nodiscard]] static float fogStartDistance() noexcept;
    // Any finite distance.
    static void SetFogStartDistance(float distance);
    [[nodiscard]] static float fogEndDistance() noexcept;
    static void SetFogEndDistance(float distance);

    // The light that stands for the sun; null once it is destroyed.
    [[nodiscard]] static Light* sun() noexcept;
    static void SetSun(Light* light) noexcept;
};

}  // namespace engine

#pragma once
// A record field that refers to another resource by its resource path, as one record file refers
// to another: in JSON it is the path text ("Icons/Star"), and Get loads what it names.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ResourcePath.h"
#include "platform/engine/Resources.h"
#include "platform/engine/records/RecordJson.h"

namespace engine {

// Unconstrained, so that a record may refer to another record of its own type; Get checks T.
template <typename T>
class ResourceRef {
public:
    ResourceRef() = default;
    explicit ResourceRef(std::string path) : m_path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    // Loads on every call; the resource cache answers the same instance after the first.
    [[nodiscard]] ResourcePtr<T> Get() const { return m_path.empty() ? nullptr : Resources::Load<T>(m_path); }
    // Whether it names a resource at all; whether that resource exists is Get's answer.
    [[nodiscard]] explicit operator bool() const noexcept { return !m_path.empty(); }

    [[nodiscard]] bool operator==(const ResourceRef&) const = default;

private:
    std::string m_path;
};

// The empty text is "no resource"; a path that could never load is refused when read.
template <typename T>
struct JsonAdapter<ResourceRef<T>> {
    static nlohmann::json Write(const ResourceRef<T>& reference) { return reference.Path(); }
    static void Overlay(ResourceRef<T>& field, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_string()) return overlay.WrongKind("a resource path", json);
        const auto& path = json.get_ref<const std::string&>();
        if (const auto refusal = path.empty() ? std::nullopt : ResourcePath::Validate(path))
            return overlay.Warn(*refusal);
        field = ResourceRef<T>(path);
    }
};

}  // namespace engine

#pragma once
// Templates (prefabs): named builder functions that fill a new object. Content is code, so a
// template is registered under its resource path ("UI/Popups/InfoPopup") and Instantiate runs
// its builder on a fresh root object named after the template.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string path, Builder builder);

    // Resource path it is registered under, and its last segment, the name copies are given.
    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    void Build(GameObject& root) const { m_builder(root); }

private:
    std::string m_path;
    std::string m_name;
    Builder m_builder;
};

using TemplateRef = std::shared_ptr<const Template>;

class TemplateRegistry {
public:
    // Registering a path again replaces the earlier builder.
    static TemplateRef Register(std::string path, Template::Builder builder);
    [[nodiscard]] static TemplateRef Find(std::string_view path);
    // Every template whose path lies in the folder (direct children and deeper), by path order.
    [[nodiscard]] static std::vector<TemplateRef> FindAll(std::string_view folder);
    static void Clear();
};

}  // namespace engine

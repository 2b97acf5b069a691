/*
 * Stores templates in a map sorted by resource path, which serves both exact lookups and folder
 * listings. Entries are shared pointers, so a template that was replaced or cleared lives on for
 * whoever still holds it.
 */
#include "platform/engine/Template.h"

#include <map>
#include <utility>

namespace engine {
namespace {
// std::less<> lets find and lower_bound take a string_view or string without building a key first.
std::map<std::string, TemplateRef, std::less<>>& Registry() {
    static std::map<std::string, TemplateRef, std::less<>> registry;
    return registry;
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The name is cut from m_path, not from the parameter, which has been moved from by then; m_path
// must stay declared before m_name.
Template::Template(std::string path, Builder builder)
    : m_path(std::move(path)), m_name(LastSegment(m_path)), m_builder(std::move(builder)) {}

TemplateRef TemplateRegistry::Register(std::string path, Template::Builder builder) {
    auto added = std::make_shared<const Template>(path, std::move(builder));
    Registry()[std::move(path)] = added;
    return added;
}

TemplateRef TemplateRegistry::Find(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<TemplateRef> TemplateRegistry::FindAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "UI" from matching "UIExtra/Panel". An empty folder stays an empty prefix
    // and lists every template.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<TemplateRef> found;
    // Paths sharing a prefix sit next to each other in the sorted map, so the walk starts at the
    // first candidate and stops at the first mismatch.
    for (auto it = Registry().lower_bound(prefix); it != Registry().end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        found.push_back(it->second);
    }
    return found;
}

void TemplateRegistry::Clear() { Registry().clear(); }

}  // namespace engine

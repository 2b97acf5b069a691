#include "sdk/services/Localisation/LocalisedLanguage.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace ZRLocalisation::Localisation {
namespace {

using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

void ReportNotJson(std::string_view source, std::string_view description) {
    engine::Debug::LogError("The text file is not in JSON format, " + std::string(description) + " (" +
                            std::string(source) + ")");
}

template <typename T>
[[nodiscard]] const T* Member(const JsonObject& object, std::string_view key) {
    const JsonValue* value = object.Find(key);
    return value ? value->As<T>() : nullptr;
}

// Nothing when an element is not text.
[[nodiscard]] std::optional<std::vector<std::string>> ReadList(const JsonArray& array) {
    std::vector<std::string> texts;
    texts.reserve(array.size());
    for (const JsonValue& element : array) {
        const std::string* text = element.As<std::string>();
        if (!text) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

}  // namespace

std::optional<LocalisedLanguage> LocalisedLanguage::Read(std::string_view json, std::string_view source) {
    bool decoded = false;
    const JsonValue document = JsonSerializer::JsonDecode(json, decoded);
    const JsonObject* root = document.As<JsonObject>();
    if (!decoded || !root) {
        ReportNotJson(source, "it does not read as a JSON object");
        return std::nullopt;
    }
    const std::string* locale = Member<std::string>(*root, "locale");
    const std::int32_t* version = Member<std::int32_t>(*root, "version");
    // Without an id or a version the table could be neither registered nor compared with a newer one.
    if (!locale || !version) {
        engine::Debug::LogError("The localisation table " + std::string(source) +
                                " needs a text \"locale\" and a 32-bit integer \"version\"; it is not used");
        return std::nullopt;
    }
    LocalisedLanguage language(*locale, *version);
    const JsonObject* text = Member<JsonObject>(*root, "text");
    if (!text) {
        ReportNotJson(source, "\"text\" is not an object");
        return language;
    }
    if (const auto failure = language.ReadGroup(*text, {})) ReportNotJson(source, *failure);
    return language;
}

std::optional<std::string> LocalisedLanguage::ReadGroup(const JsonObject& group, const std::string& path) {
    for (const auto& [member, value] : group) {
        const std::string name(member.View());
        if (name.find('.') != std::string::npos) return "the member name \"" + name + "\" holds a \".\"";
        // A list's key keeps the "." even directly under "text"; a text's or group's does not.
        std::string dotted = path;
        dotted += '.';
        dotted += name;
        if (const auto* array = value.As<JsonArray>()) {
            auto list = ReadList(*array);
            if (!list) return "the list \"" + dotted + "\" holds a value that is not text";
            m_arrays.insert_or_assign(std::move(dotted), std::move(*list));
            continue;
        }
        const std::string key = path.empty() ? name : dotted;
        const auto* leaf = value.As<std::string>();
        const auto* subgroup = value.As<JsonObject>();
        if (!leaf && !subgroup) return "\"" + key + "\" is neither a text, a list of texts nor a group";
        if (path.empty()) m_topLevelMembers.insert(name);
        if (leaf) {
            m_strings.insert_or_assign(key, *leaf);
        } else if (auto failure = ReadGroup(*subgroup, key)) {
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace ZRLocalisation::Localisation

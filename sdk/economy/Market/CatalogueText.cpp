#include "sdk/economy/Market/CatalogueText.h"

#include <algorithm>

namespace ZRVorna {

namespace {

// The deepest nesting of objects and arrays in the text, strings skipped; counted without
// recursion, so any text can be measured.
std::size_t NestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

CatalogueText::Reading CatalogueText::Read(std::string_view text) {
    Reading reading;
    if (NestingDepth(text) > MAX_DEPTH) {
        reading.refusal = "it nests too deep";
        return reading;
    }
    // Ordered, so that of two records with one key the first in the text is the first read.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reading.refusal = "it is not JSON";
        return reading;
    }
    const auto cacheObjects = root.is_object() ? root.find("cacheObjects") : root.end();
    if (cacheObjects == root.end() || !cacheObjects->is_object()) {
        reading.refusal = "it has no \"cacheObjects\" object";
        return reading;
    }
    for (const auto& [id, document] : cacheObjects->items()) {
        const auto objectType = document.is_object() ? document.find("objectType") : document.end();
        if (objectType == document.end() || !objectType->is_string()) {
            reading.skipped.push_back(id);
            continue;
        }
        reading.documents.push_back({id, objectType->get<std::string>(), nlohmann::json(document)});
    }
    return reading;
}

}  // namespace ZRVorna

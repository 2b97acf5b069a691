/*
 * Checks the catalogue text step by step, from nesting to syntax to outer shape, and only then
 * sorts its entries into documents and skipped ids; a refusal returns before any document is
 * added.
 */
#include "sdk/economy/Market/CatalogueText.h"

#include "sdk/base/Json/JsonNesting.h"

namespace ZRVorna {

CatalogueText::Reading CatalogueText::Read(std::string_view text) {
    Reading reading;
    // Measured on the raw text, before a tree is built from it: a depth of 64 passes, 65 is
    // refused.
    if (ZRCore::Utils::JsonNesting::Depth(text) > MAX_DEPTH) {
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
        // Converting to plain json orders the members by name; the text's order is kept between
        // documents, not within one.
        reading.documents.push_back({id, objectType->get<std::string>(), nlohmann::json(document)});
    }
    return reading;
}

}  // namespace ZRVorna

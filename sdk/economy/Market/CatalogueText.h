#pragma once
// Reads the text of the shipped catalogue, one JSON object {"cacheObjects": {id: document, ...}},
// into its documents, each an object whose text member "objectType" names its record kind. The
// text is outside input as far as this code knows (the file can be replaced on the device): a
// text that is not such an object, or that nests deeper than MAX_DEPTH, gives no documents and a
// reason; a document that is not an object with a text "objectType" is skipped and named. No
// state: any thread may read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZRVorna {

class CatalogueText {
public:
    // Far deeper than any record; it bounds the recursion of turning a document into a record.
    static constexpr std::size_t MAX_DEPTH = 64;

    struct Document {
        std::string id;
        std::string objectType;
        nlohmann::json body;
    };
    struct Reading {
        // In the order of the text.
        std::vector<Document> documents;
        // Why the whole text was refused; empty when it was read.
        std::string refusal;
        // The ids of the documents left out.
        std::vector<std::string> skipped;
    };

    CatalogueText() = delete;

    [[nodiscard]] static Reading Read(std::string_view text);
};

}  // namespace ZRVorna

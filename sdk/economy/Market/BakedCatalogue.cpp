/*
 * Loads the shipped text asset, has CatalogueText split it into documents and logs whatever was
 * refused or skipped.
 */
#include "sdk/economy/Market/BakedCatalogue.h"

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace ZRVorna {

namespace {

using ZRCore::Debugging::Debugger;

void Refuse(std::string_view why) {
    Debugger::Error("The catalogue '" + std::string(BakedCatalogue::CACHE_JSON) + "' is not read: " + std::string(why));
}

}  // namespace

std::vector<BakedCatalogue::Document> BakedCatalogue::Load() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(CACHE_JSON);
    if (!asset) {
        Refuse("it is missing");
        return {};
    }
    // The reading holds its own strings and JSON bodies, so the documents do not depend on the
    // asset's lifetime. A refused text leaves the documents empty, so the return below then gives
    // an empty list.
    CatalogueText::Reading reading = CatalogueText::Read(asset->text);
    if (!reading.refusal.empty()) Refuse(reading.refusal);
    for (const std::string& id : reading.skipped)
        Debugger::Warning("Catalogue document '" + id + "' has no object type and is skipped", SharedSystems::MARKET);
    // The move is explicit because a member of a local object is not moved on return by itself.
    return std::move(reading.documents);
}

void BakedCatalogue::LogDuplicate(std::string_view kind, std::string_view key) {
    Debugger::Warning(ZRCore::Format("The catalogue holds a second {0} '{1}'; the first one is kept", kind, key),
                      SharedSystems::MARKET);
}

}  // namespace ZRVorna

/*
 * Keeps one process-wide list of provider factories, filled by Register and walked by CreateAll,
 * which hands ownership of the new instances to its caller. Registration has to come first, since
 * CreateAll makes only what is listed at that moment.
 */
#include "sdk/ads/providers/AdsProviderRegistry.h"

#include <algorithm>
#include <utility>

#include "sdk/ads/providers/AdsProviderIS.h"

namespace ZRAds::Ads {

void AdsProviderRegistry::RegisterProjectProviders() { Register<AdsProviderIS>(); }

std::vector<std::unique_ptr<AdsProviderBase>> AdsProviderRegistry::CreateAll() {
    std::vector<std::unique_ptr<AdsProviderBase>> providers;
    providers.reserve(Entries().size());
    for (const Entry& entry : Entries()) providers.push_back(entry.create());
    return providers;
}

void AdsProviderRegistry::Register(std::type_index type, Factory create) {
    std::vector<Entry>& entries = Entries();
    if (std::ranges::any_of(entries, [&](const Entry& entry) { return entry.type == type; })) return;
    entries.push_back({type, std::move(create)});
}

std::vector<AdsProviderRegistry::Entry>& AdsProviderRegistry::Entries() {
    // Built on first use, so a registration made during static initialisation also finds a
    // constructed list.
    static std::vector<Entry> s_entries;
    return s_entries;
}

}  // namespace ZRAds::Ads

// Fuzz target of the economy's readers of text that may have been changed on the device: the
// shipped catalogue and a ledger record stored in the preferences. Neither may throw, crash, leak
// or hang. A catalogue is read whole or refused whole, and every document it gives is an object
// naming its kind, which fills a record without failing. A stored record that reads must survive
// its own stored form: written again and read back, it is written to the same text.
//
// The first byte chooses what the rest is (the seeds start with it): even, a catalogue; odd, a
// stored record.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/records/RecordJson.h"
#include "sdk/economy/Ledger/Mutation.h"
#include "sdk/economy/Market/CatalogueText.h"

namespace {
using ZRVorna::CatalogueText;
using ZRVorna::Mutation;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "CatalogueFuzz: %s\n", what);
    std::abort();
}

void ReadCatalogue(std::string_view text) {
    const CatalogueText::Reading reading = CatalogueText::Read(text);
    if (!reading.refusal.empty()) {
        Require(reading.documents.empty() && reading.skipped.empty(), "a refused catalogue gave documents");
        return;
    }
    for (const CatalogueText::Document& document : reading.documents) {
        Require(document.body.is_object(), "a document is not an object");
        Require(document.body.at("objectType") == document.objectType, "a document's kind is not its own");
        Mutation record;
        (void)engine::RecordJson::Overlay(record, document.body);
    }
}

void ReadStoredRecord(std::string_view text) {
    const auto mutation = Mutation::FromJson(text);
    if (!mutation) return;
    const std::string stored = mutation->ToJson();
    const auto readBack = Mutation::FromJson(stored);
    Require(readBack.has_value(), "a stored record does not read back");
    Require(readBack->ToJson() == stored, "a stored record changed on its way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        ReadCatalogue(text);
    else
        ReadStoredRecord(text);
    return 0;
}

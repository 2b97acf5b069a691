/*
 * Converts a ledger record to and from its JSON text, both directions driven by the struct's field
 * list.
 */
#include "sdk/economy/Ledger/Mutation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"

namespace ZRVorna {

std::string Mutation::ToJson() const {
    // The engine writes objects with sorted members; the stored form keeps the field order.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    ZrVisitFields([&object](std::string_view name, const auto& field) {
        object[std::string(name)] = engine::RecordJson::Write(field);
    });
    // Invalid UTF-8 in a text field is written as the replacement character; the library's default
    // strict handler would throw here.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Mutation> Mutation::FromJson(std::string_view text) {
    const engine::ParsedJson parsed = engine::RecordJson::Parse(text);
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    Mutation mutation;
    const engine::OverlayResult overlay = engine::RecordJson::Overlay(mutation, parsed.value);
    // One overlay warning rejects the whole record, so a partly filled one is never returned.
    if (!overlay.warnings.empty()) return std::nullopt;
    return mutation;
}

}  // namespace ZRVorna

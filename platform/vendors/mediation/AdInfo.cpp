/*
 * Turns ad information into a JSON text and back. Two tables pair each JSON name with a member
 * pointer, and both directions loop over them, so a new member needs a table row to survive the
 * round trip.
 */
#include "platform/vendors/mediation/AdInfo.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace vendors::mediation {
namespace {

// Each text member with its name in the full data.
constexpr std::pair<const char*, std::string AdInfo::*> TEXTS[] = {
    {"auctionId", &AdInfo::auctionId},       {"adUnit", &AdInfo::adUnit},
    {"country", &AdInfo::country},           {"ab", &AdInfo::ab},
    {"segmentName", &AdInfo::segmentName},   {"adNetwork", &AdInfo::adNetwork},
    {"instanceName", &AdInfo::instanceName}, {"instanceId", &AdInfo::instanceId},
    {"precision", &AdInfo::precision},       {"encryptedCPM", &AdInfo::encryptedCPM},
};
// Numbers have their own table because they may be absent, which the JSON text shows as null.
constexpr std::pair<const char*, std::optional<double> AdInfo::*> NUMBERS[] = {
    {"revenue", &AdInfo::revenue},
    {"lifetimeRevenue", &AdInfo::lifetimeRevenue},
};

}  // namespace

AdInfo AdInfo::FromAllData(std::string_view allData) {
    AdInfo info;
    // With exceptions turned off, broken JSON becomes a discarded value and fails the object test
    // below.
    const nlohmann::json data = nlohmann::json::parse(allData, nullptr, false);
    if (!data.is_object()) {
        engine::Debug::LogWarning("MediationSdk: impression data that is not a JSON object reads as empty.");
        return info;
    }
    bool wrongKind = false;
    for (const auto& [name, member] : TEXTS) {
        const auto found = data.find(name);
        // A missing or null member keeps its default and is no fault; ToAllData itself writes null
        // for an absent number.
        if (found == data.end() || found->is_null()) continue;
        if (found->is_string())
            info.*member = found->get<std::string>();
        else
            wrongKind = true;
    }
    // A wrong kind spoils just its own member: {"revenue":"1","country":"US"} still reads the
    // country.
    for (const auto& [name, member] : NUMBERS) {
        const auto found = data.find(name);
        if (found == data.end() || found->is_null()) continue;
        if (found->is_number())
            info.*member = found->get<double>();
        else
            wrongKind = true;
    }
    // Logged once per text, however many members are wrong.
    if (wrongKind) engine::Debug::LogWarning("MediationSdk: impression data members of the wrong kind read as empty.");
    return info;
}

std::string AdInfo::ToAllData() const {
    nlohmann::json data = nlohmann::json::object();
    // Empty texts are written too, so every name in the tables appears in the result.
    for (const auto& [name, member] : TEXTS) data[name] = this->*member;
    for (const auto& [name, member] : NUMBERS)
        data[name] = (this->*member) ? nlohmann::json(*(this->*member)) : nlohmann::json(nullptr);
    // Texts from ad networks are not always valid UTF-8; such bytes are replaced rather than thrown on.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vendors::mediation

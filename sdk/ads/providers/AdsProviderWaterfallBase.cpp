/*
 * Runs the auction for one ad format over the listed providers. A request for the current provider
 * reads each one's revenue, picks the winner, then the runner-up by a second pass, logs both and
 * hands the winner its competitor data. The format's own part, reading records and storing
 * competitor data, is left to virtual methods. The order of the list matters, because it settles
 * ties.
 */
#include "sdk/ads/providers/AdsProviderWaterfallBase.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Format.h"
#include "sdk/ads/impressions/MediatorJsonLimit.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

[[nodiscard]] std::string Text(const std::optional<double>& revenue) {
    return revenue ? ZRCore::ToString(*revenue) : std::string();
}

// Each provider's representation, a JSON text, is nested as the object it describes; the writer
// then escapes nothing twice, so values keep their quotes and backslashes. A text that does not
// read as an object stays a text.
[[nodiscard]] JsonValue Nested(const std::string& representation) {
    JsonValue value = JsonSerializer::JsonDecode(representation);
    return value.Is<JsonObject>() ? value : JsonValue(representation);
}

}  // namespace

void AdsProviderWaterfallBase::AddProviderToTheWaterfall(AdsProviderBase* provider) {
    if (!provider) return;
    // Providers are compared by name, not by pointer, so a second instance of the same provider is
    // not listed. ChooseRunnerUp leaves out the winner by the same test.
    const bool listed = std::ranges::any_of(m_listOfProviders, [&](const AdsProviderBase* listedProvider) {
        return AdsProviderBase::DoProvidersNamesMatch(listedProvider, provider);
    });
    if (!listed) m_listOfProviders.push_back(provider);
}

// Not a plain getter: each call runs the auction again and can write to the log and replace the
// chosen provider's competitor data.
AdsProviderBase* AdsProviderWaterfallBase::GetCurrentProviderInUse() { return GetWinningProviderToUse(); }

AdsProviderBase* AdsProviderWaterfallBase::GetWinningProviderToUse() {
    if (m_listOfProviders.empty()) return nullptr;
    if (m_listOfProviders.size() == 1) {
        // A lone provider is used whether or not it holds an ad, so that it gets to load one.
        HandCompetitorData(*m_listOfProviders.front(), Bid{});
        return m_listOfProviders.front();
    }
    // Providers without a ready revenue take no part. If none has one, the result is null and no
    // competitor data is handed out.
    Bid winner;
    for (AdsProviderBase* provider : m_listOfProviders) {
        const std::optional<double> revenue = ReadyRevenue(provider);
        if (!revenue) continue;
        // The strict comparison keeps the earlier provider on a tie: with bids 2.0, 3.5 and 3.5
        // the second provider wins and the third becomes runner-up. A bid's provider and revenue
        // are set together, so a set provider means the revenue can be read.
        if (!winner.provider || *revenue > *winner.revenue) winner = {provider, revenue};
    }
    if (!winner.provider) return nullptr;
    const Bid runnerUp = ChooseRunnerUp(winner);
    LogChoice(winner, runnerUp);
    HandCompetitorData(*winner.provider, runnerUp);
    return winner.provider;
}

std::optional<double> AdsProviderWaterfallBase::ReadyRevenue(const AdsProviderBase* provider) const {
    const std::optional<CoreMediatorImpressionData> record = GetCoreImpressionData(provider);
    return record ? record->Revenue : std::nullopt;
}

AdsProviderWaterfallBase::Bid AdsProviderWaterfallBase::ChooseRunnerUp(const Bid& winner) const {
    Bid runnerUp;
    for (AdsProviderBase* provider : m_listOfProviders) {
        const std::optional<double> revenue = ReadyRevenue(provider);
        if (!revenue || AdsProviderBase::DoProvidersNamesMatch(provider, winner.provider)) continue;
        if (!runnerUp.provider || *revenue > *runnerUp.revenue) runnerUp = {provider, revenue};
    }
    return runnerUp;
}

void AdsProviderWaterfallBase::HandCompetitorData(AdsProviderBase& chosen, const Bid& runnerUp) {
    // With no runner-up the revenue is absent and the name empty. The JSON summary covers the
    // whole list, the chosen provider included.
    CoreCompetitorImpressionData competitorData(runnerUp.revenue,
                                                runnerUp.provider ? runnerUp.provider->GetProviderName() : "",
                                                AllCompetitorsJson());
    SetCompetitorData(competitorData, chosen);
}

void AdsProviderWaterfallBase::LogChoice(const Bid& winner, const Bid& runnerUp) const {
    const auto name = [](const Bid& bid) { return bid.provider ? bid.provider->GetProviderName() : std::string(); };
    ZRCore::Debugging::Debugger::Log(
        GetWaterfallTypeNameForDebugLogs() + " waterfall system" +
            ZRCore::Format(" Winner ( {0} bid: {1} )", name(winner), Text(winner.revenue)) +
            ZRCore::Format(" Runner up ( {0} bid: {1} )", name(runnerUp), Text(runnerUp.revenue)),
        SharedSystems::ADS);
}

// Adds up the byte sizes of the providers' JSON texts and nests each one while the total stays
// within the limit. With a limit of 1000 and texts of 600, 500 and 100 bytes, the first is nested,
// while the second and third become errors at totals 1100 and 1200.
std::optional<std::string> AdsProviderWaterfallBase::AllCompetitorsJson() const {
    const std::int64_t maxCount = MediatorJsonLimit::MaxCount();
    JsonObject table;
    int nameIndex = 1;
    std::int64_t size = 0;
    for (const AdsProviderBase* provider : m_listOfProviders) {
        const std::optional<CoreMediatorImpressionData> record = GetCoreImpressionData(provider);
        std::string name = record ? record->MediatorName : std::string();
        if (name.empty()) name = "mediator" + std::to_string(nameIndex++);
        const std::string representation = record ? record->JsonRepresentation : std::string();
        size += static_cast<std::int64_t>(representation.size());
        // A provider without a text adds no entry while the total is within the limit.
        if (!representation.empty() && size <= maxCount) {
            table.Set(std::move(name), Nested(representation));
            ++nameIndex;
        } else if (size > maxCount) {
            // Once the total passes the limit every later provider is an error entry too.
            JsonObject error{{"Error", "Json Size Too Big, Size: " + std::to_string(size) + " For " + name}};
            // The counter is added to the key here: in a list whose first provider was nested, a
            // second one named B that passes the limit is stored under "B2".
            table.Set(name + std::to_string(nameIndex), JsonValue(std::move(error)));
        }
    }
    // No provider had any text, so the summary is absent rather than an empty object.
    if (size <= 0) return std::nullopt;
    return JsonSerializer::JsonEncode(JsonValue(std::move(table)));
}

}  // namespace ZRAds::Ads

/*
 * Holds what the ad systems share: set-up with providers and delegate, the count of systems
 * showing an ad, analytics events, and access to the routine host and the waterfall. Derived
 * systems supply the provider set-up, the choice of waterfall list and the analytics schema
 * through virtual methods that the code here calls.
 */
#include "sdk/ads/systems/AdSystemBase.h"

#include <limits>
#include <memory>
#include <utility>

#include "platform/engine/maths/Random.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/Crypto/Encryption.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::Ads {

// Hashes the given id, the time in milliseconds and a random number joined as text. Two calls for
// one id within the same millisecond still differ through the random part; a missing id simply
// adds nothing.
std::string AdSystemBase::GenerateUniqueAdId(const std::optional<std::string>& adId) {
    const int random = ZRCore::Random::Range(0, std::numeric_limits<int>::max());
    return ZRCore::Utils::Encryption::CalculateMD5Hash(adId.value_or("") +
                                                       std::to_string(ZRCore::Utils::TimeUtils::GetEpochTimeMills()) +
                                                       std::to_string(random));
}

void AdSystemBase::Initialise(const std::vector<AdsProviderBase*>& providers, Interface::AdsInterface* adsInterface) {
    // Set before the providers, because their set-up may already need it: the banner system
    // requests its first banner there and takes the strip's template from the delegate.
    m_delegate = adsInterface;
    InitialiseProviders(providers);
}

// No value means that the settings are not available, which differs from a list that is there but
// empty. The local shared pointer keeps the settings alive while the list is read.
std::optional<std::vector<std::string>> AdSystemBase::GetProvidersWaterfall() const {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = access ? access->GetCoreSettings() : nullptr;
    if (!settings) return std::nullopt;
    return GetWaterfallFromAdsPlacementProvider(settings->Ads().PlacementProviderWaterfall());
}

std::string AdSystemBase::GetMediatorName() const {
    return m_currentProviderInUse ? m_currentProviderInUse->GetProviderName() : std::string();
}

void AdSystemBase::SetAdShowing(bool showing) noexcept {
    // Only a real change may touch the shared counter. Reporting true twice would add 2 while the
    // single end takes off 1, and the count would never return to 0.
    if (showing == m_adShowing) return;
    m_adShowing = showing;
    s_systemsShowing += showing ? 1 : -1;
}

void AdSystemBase::OnAdStarted() { AdEvents::SendAdStartedShowEvent(); }

// GetNewAdSchema must return a schema, as it is used unchecked. Without analytics the filled
// schema is dropped.
void AdSystemBase::SendOstraneAdEvent(AdInteraction interaction, int waterfallChosen) {
    std::unique_ptr<ZRAnalytics::Analytics::AdSchema> schema = GetNewAdSchema();
    SetAdUniqueIDToSchema(*schema);
    switch (interaction) {
        case AdInteraction::SHOWN: schema->SetInteractionShown(); break;
        case AdInteraction::CLICKED: schema->SetInteractionClicked(); break;
        case AdInteraction::REWARDED: schema->SetInteractionRewarded(); break;
        case AdInteraction::SKIPPED: schema->SetInteractionSkipped(); break;
        case AdInteraction::CLOSED: schema->SetInteractionClosed(); break;
        case AdInteraction::FAILED: schema->SetInteractionFailed(); break;
    }
    schema->SetStackCount(waterfallChosen);
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::unique_ptr<ZRAnalytics::Analytics::ClosedSchema>(std::move(schema)));
}

// The caller passes the provider method that returns its format's record. With no provider in use
// or no record, the schema keeps its id unchanged.
void AdSystemBase::SetAdUniqueIDFrom(ZRAnalytics::Analytics::AdSchema& schema,
                                     std::optional<CoreMediatorImpressionData> (AdsProviderBase::*record)()
                                         const) const {
    if (!m_currentProviderInUse) return;
    if (const std::optional<CoreMediatorImpressionData> data = (m_currentProviderInUse->*record)())
        schema.SetAdUniqueID(data->AdUnitIdentifier);
}

engine::Coroutine AdSystemBase::RunOnRoutineHost(engine::Routine routine) {
    ZRCore::Utils::CoroutineHelper* host = ZRCore::Utils::CoroutineHelper::Instance();
    // Without a host the routine never runs and the caller gets an empty handle, so a later
    // request can try again.
    return host ? host->Run(std::move(routine)) : engine::Coroutine();
}

void AdSystemBase::StopOnRoutineHost(engine::Coroutine& routine) {
    if (!routine.IsValid()) return;
    // The host may already be gone when a system is destroyed; the handle is cleared in either
    // case.
    if (ZRCore::Utils::CoroutineHelper::Exist()) ZRCore::Utils::CoroutineHelper::Instance()->Stop(routine);
    routine = {};
}

void AdSystemBase::DealEachProvider(void (AdsProviderBase::*deal)()) {
    ForEachProvider([deal](AdsProviderBase& provider) { (provider.*deal)(); });
}

void AdSystemBase::ForEachProvider(const std::function<void(AdsProviderBase&)>& action) const {
    // Before the waterfall is filled the action reaches nobody. Its entries are dereferenced
    // unchecked, so the list must hold no null.
    if (!m_providersWaterfall) return;
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders()) action(*provider);
}

}  // namespace ZRAds::Ads

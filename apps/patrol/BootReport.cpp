/*
 * Collects and prints the milestones of a run, partly when the host calls it and partly from SDK
 * events it subscribes to on construction. PrintLaunch notes how many start-up steps exist, and
 * the SDK's initialised event later prints those added since. Pause lines read the usage
 * statistics on the spot, while the quit line uses a copy taken during the quit event.
 */
#include "BootReport.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "sdk/core/Bootstrap.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace {

using ZRCore::Events::CoreEvents;

// Without a bootstrap or recorder the list is empty, so callers need no null check; being static,
// it outlives the call that returns a reference to it.
const std::vector<std::string>& RecordedSteps() {
    static const std::vector<std::string> s_none;
    const ZRCore::Bootstrap* bootstrap = ZRCore::Bootstrap::Instance();
    const ZRCore::SDKInitAnalyticsUtils* recorder = bootstrap ? bootstrap->InitAnalyticsUtils() : nullptr;
    return recorder ? recorder->InitialisedSystems() : s_none;
}

// Null until the core and its statistics exist; each caller tests for it and leaves out what it
// cannot read.
const ZRCore::Stats::UseStatsManager* UseStats() {
    const auto* core = ZRCore::Umbrella::Core();
    return core ? core->GetUseStats() : nullptr;
}

}  // namespace

// The callbacks capture this, so the report has to stay at one address while it is subscribed.
BootReport::BootReport()
    : m_sdkInitialised(CoreEvents::OnSdkInitialised().Subscribe([this] { PrintLateSteps(); })),
      m_loadingDone(
          ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe([this] { PrintLoadingCompleted(); })),
      // The last step of the quit fan-out, after the save: the services are gone once it ends.
      m_quit(CoreEvents::lowPriorityOnApplicationQuit().Subscribe([this] { m_atQuit = SavedNow(); })) {}

void BootReport::PrintLaunch() {
    const std::vector<std::string>& steps = RecordedSteps();
    m_launchStepCount = steps.size();
    if (const auto* stats = UseStats())
        fmt::print("boot {} of install {}\n", stats->GetNumberOfBoots(), stats->GetInstallId().value_or("(none)"));
    fmt::print("start-up steps: {}\n", fmt::join(steps, ", "));
}

void BootReport::PrintLateSteps() const {
    const std::vector<std::string>& steps = RecordedSteps();
    // With 5 steps at launch and 8 now, the last 3 are printed. If PrintLaunch has not run, the
    // count is 0 and all are printed. The min keeps the start within a list shorter than the noted
    // count.
    const std::vector<std::string> late(
        steps.begin() + static_cast<std::ptrdiff_t>(std::min(m_launchStepCount, steps.size())), steps.end());
    fmt::print("late start-up steps at {:.2f} s: {}\n", engine::Time::unscaledTime(), fmt::join(late, ", "));
}

void BootReport::PrintLoadingCompleted() {
    m_loadingCompleted = true;
    fmt::print("loading completed at {:.2f} s\n", engine::Time::unscaledTime());
}

void BootReport::PrintResume() const {
    if (const auto* stats = UseStats())
        fmt::print("in the foreground at {:.2f} s: session {} of the install\n", engine::Time::unscaledTime(),
                   stats->GetNumberOfSessions());
}

void BootReport::PrintPause(bool onDisk) const { PrintSaved("paused", SavedNow(), onDisk); }

// If the quit event was never raised, the kept copy has no values, and the line says nothing was
// saved at 0.00 s.
void BootReport::PrintQuit(bool onDisk) const { PrintSaved("quit", m_atQuit, onDisk); }

// The values are formatted into text at once, so the copy stays usable after the statistics object
// is gone.
BootReport::Saved BootReport::SavedNow() {
    Saved saved{engine::Time::unscaledTime(), std::nullopt};
    if (const auto* stats = UseStats()) {
        saved.values = fmt::format("boot count {}, session count {}, session time {} s, install {}, terms of use {}",
                                   stats->GetNumberOfBoots(), stats->GetNumberOfSessions(),
                                   stats->GetAccumulativeSessionTimeSeconds(), stats->GetInstallId().value_or("(none)"),
                                   ZRCore::SaveData::BucketCore::TermsOfUseAccepted() ? "accepted" : "not accepted");
    }
    return saved;
}

// The order of the tests matters: first whether there are values at all, then whether the store
// can keep them, and only then whether this save reached the disk.
void BootReport::PrintSaved(std::string_view moment, const Saved& saved, bool onDisk) {
    if (!saved.values) {
        fmt::print("{} at {:.2f} s; nothing saved\n", moment, saved.seconds);
        return;
    }
    if (!engine::PlayerPrefs::Persists()) {
        fmt::print("{} at {:.2f} s; nothing saved: the preferences file cannot be written\n", moment, saved.seconds);
        return;
    }
    fmt::print("{} at {:.2f} s; saved for the next run: {}; {}\n", moment, saved.seconds, *saved.values,
               onDisk ? "on disk" : "NOT on disk: the preferences store could not write it");
}

/*
 * Answers dependency checks through a task that a delayed callback completes, using a status and
 * delay kept in one static record. A host reset restores that record and does not touch the
 * default instance.
 */
#include "platform/vendors/remoteconfig/App.h"

#include "platform/vendors/FrameDelay.h"

namespace vendors::remoteconfig {
namespace {

struct HostChoices {
    DependencyStatus status = DependencyStatus::Available;
    int checkDelayFrames = App::DEFAULT_CHECK_DELAY_FRAMES;
};

HostChoices s_host;

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) noexcept {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::ServicesDisabled:
            return "ServicesDisabled";
        case DependencyStatus::ServicesOutdated:
            return "ServicesOutdated";
        case DependencyStatus::ServicesMissing:
            return "ServicesMissing";
        case DependencyStatus::UnknownError:
            return "UnknownError";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

App& App::DefaultInstance() {
    static App s_app;
    return s_app;
}

Task<DependencyStatus> App::CheckDependenciesAsync() {
    TaskSource<DependencyStatus> source;
    // The callback holds its own copy of the source, which outlives this function, and the status
    // as it was when asked, so a later SetDependencyStatus affects only later checks.
    FrameDelay::Post(s_host.checkDelayFrames, [source, status = s_host.status] { source.SetResult(status); });
    return source.GetTask();
}

void App::SetDependencyStatus(DependencyStatus status) noexcept { s_host.status = status; }

void App::SetCheckDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("App", "a check delay", frames)) s_host.checkDelayFrames = frames;
}

void App::HostReset() noexcept { s_host = {}; }

}  // namespace vendors::remoteconfig

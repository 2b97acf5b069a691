#include "platform/vendors/remoteconfig/App.h"

#include "platform/vendors/FrameDelay.h"

namespace vendors::remoteconfig {
namespace {

DependencyStatus s_status = DependencyStatus::Available;
int s_checkDelayFrames = App::DEFAULT_CHECK_DELAY_FRAMES;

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
    return "Unknown";
}

App& App::DefaultInstance() {
    static App s_app;
    return s_app;
}

Task<DependencyStatus> App::CheckDependenciesAsync() {
    TaskSource<DependencyStatus> source;
    FrameDelay::Post(s_checkDelayFrames, [source, status = s_status] { source.SetResult(status); });
    return source.GetTask();
}

void App::SetDependencyStatus(DependencyStatus status) noexcept { s_status = status; }

void App::SetCheckDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("App", "a check delay", frames)) s_checkDelayFrames = frames;
}

}  // namespace vendors::remoteconfig

#include "platform/vendors/storereview/ReviewManager.h"

#include <nlohmann/json.hpp>

#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors::storereview {
namespace {

ReviewErrorCode s_requestError = ReviewErrorCode::NoError;
ReviewErrorCode s_launchError = ReviewErrorCode::NoError;
int s_answerDelayFrames = ReviewManager::DEFAULT_ANSWER_DELAY_FRAMES;
int s_requestCount = 0;
int s_launchCount = 0;
// Flow ids the store granted; 0 is never one.
std::int32_t s_lastFlowId = 0;

VendorRecordFile& RecordFile() {
    static VendorRecordFile s_file;
    return s_file;
}

template <typename Result>
std::shared_ptr<ReviewOperation<Result>> FinishLater(ReviewErrorCode error, Result result) {
    auto operation = std::make_shared<ReviewOperation<Result>>();
    FrameDelay::Post(s_answerDelayFrames, [operation, error, result] { operation->Finish(error, result); });
    return operation;
}

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) noexcept {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorValueNotValid:
            return "ErrorValueNotValid";
        case ReviewErrorCode::Unknown:
            break;
    }
    return "Unknown";
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    ++s_requestCount;
    RecordFile().Append({{"call", "RequestReviewFlow"}});
    if (s_requestError != ReviewErrorCode::NoError) return FinishLater(s_requestError, ReviewInfo{});
    return FinishLater(ReviewErrorCode::NoError, ReviewInfo{++s_lastFlowId});
}

std::shared_ptr<ReviewOperation<ReviewFlowEnded>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    ++s_launchCount;
    RecordFile().Append({{"call", "LaunchReviewFlow"}, {"flowId", info.flowId}});
    const bool granted = info.flowId > 0 && info.flowId <= s_lastFlowId;
    return FinishLater(granted ? s_launchError : ReviewErrorCode::ErrorValueNotValid, ReviewFlowEnded{});
}

void ReviewManager::SetRequestError(ReviewErrorCode error) noexcept { s_requestError = error; }

void ReviewManager::SetLaunchError(ReviewErrorCode error) noexcept { s_launchError = error; }

void ReviewManager::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("ReviewManager", "an answer delay", frames)) s_answerDelayFrames = frames;
}

void ReviewManager::SetRecordFile(std::optional<std::filesystem::path> file) { RecordFile().Open(std::move(file)); }

int ReviewManager::RequestCount() noexcept { return s_requestCount; }

int ReviewManager::LaunchCount() noexcept { return s_launchCount; }

}  // namespace vendors::storereview

/*
 * Plays a two-step review flow in memory: a request grants a numbered flow, and a launch is
 * checked against the numbers granted so far. Each step is counted and appended to the record
 * file, then answered by an operation that a posted callback finishes some frames later. The
 * instance methods and the static host settings work on one shared Record, so every ReviewManager
 * sees the same counts and chosen errors. Error, result and delay are read when a step is asked,
 * so a later change of settings leaves pending answers as they were.
 */
#include "platform/vendors/storereview/ReviewManager.h"

#include <nlohmann/json.hpp>

#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/StandInRecord.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors::storereview {
namespace {

struct Record {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int answerDelayFrames = ReviewManager::DEFAULT_ANSWER_DELAY_FRAMES;
    int requestCount = 0;
    int launchCount = 0;
    // Flow ids the store granted; 0 is never one.
    std::int32_t lastFlowId = 0;
    VendorRecordFile file;
};

// Built on first use, and the same object on every later call, so settings and counts outlive any
// single ReviewManager.
StandInRecord<Record>& TheStandIn() {
    static StandInRecord<Record> s_standIn;
    return s_standIn;
}

Record& TheRecord() { return TheStandIn().Get(); }

// The posted callback shares ownership of the operation, so it can still be finished when the
// caller has dropped its pointer. It carries its own error and result and reads nothing from the
// Record when it runs.
template <typename Result>
std::shared_ptr<ReviewOperation<Result>> FinishLater(ReviewErrorCode error, Result result) {
    auto operation = std::make_shared<ReviewOperation<Result>>();
    FrameDelay::Post(TheRecord().answerDelayFrames, [operation, error, result] { operation->Finish(error, result); });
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
        // Leaves the switch for the common return, which also covers a value outside the
        // enumeration.
        case ReviewErrorCode::Unknown:
            break;
    }
    return "Unknown";
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    Record& record = TheRecord();
    ++record.requestCount;
    record.file.Append({{"call", "RequestReviewFlow"}});
    // A failed request uses up no flow id and answers the default id 0, which a later launch
    // refuses.
    if (record.requestError != ReviewErrorCode::NoError) return FinishLater(record.requestError, ReviewInfo{});
    // Incrementing first makes 1 the first id granted. The id counts as granted from this call on,
    // before the answer arrives.
    return FinishLater(ReviewErrorCode::NoError, ReviewInfo{++record.lastFlowId});
}

std::shared_ptr<ReviewOperation<ReviewFlowEnded>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    Record& record = TheRecord();
    ++record.launchCount;
    record.file.Append({{"call", "LaunchReviewFlow"}, {"flowId", info.flowId}});
    // After two grants lastFlowId is 2, so 1 and 2 pass while 0 and 3 fail. Launching does not use
    // an id up, so it may be launched again. An id that was not granted answers ErrorValueNotValid
    // even when the host chose another launch error.
    const bool granted = info.flowId > 0 && info.flowId <= record.lastFlowId;
    return FinishLater(granted ? record.launchError : ReviewErrorCode::ErrorValueNotValid, ReviewFlowEnded{});
}

void ReviewManager::SetRequestError(ReviewErrorCode error) noexcept { TheRecord().requestError = error; }

void ReviewManager::SetLaunchError(ReviewErrorCode error) noexcept { TheRecord().launchError = error; }

void ReviewManager::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("ReviewManager", "an answer delay", frames)) TheRecord().answerDelayFrames = frames;
}

void ReviewManager::SetRecordFile(std::optional<std::filesystem::path> file) { TheRecord().file.Open(std::move(file)); }

int ReviewManager::RequestCount() noexcept { return TheRecord().requestCount; }

int ReviewManager::LaunchCount() noexcept { return TheRecord().launchCount; }

void ReviewManager::HostReset() { TheStandIn().StartAnew(); }

}  // namespace vendors::storereview

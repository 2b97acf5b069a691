#pragma once
// The store's in-app review flow: request a flow, which answers the review information, then
// launch the flow with it. Each step is an operation that routines can co_await; it finishes on the
// main thread a chosen number of frames after it was asked, successfully unless the host chose an
// error for that step. Nothing is shown: the host and tests read how often each step was asked, and
// each step asked is written to the record file when the host has named one. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/AsyncOperation.h"

namespace vendors::storereview {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorValueNotValid, Unknown };

// The code's name as written above.
[[nodiscard]] std::string_view ReviewErrorCodeName(ReviewErrorCode code) noexcept;

// What the store needs to launch the flow it granted.
struct ReviewInfo {
    std::int32_t flowId = 0;
};

// The answer of one step: Error() and, for a request without error, the result, once done.
template <typename Result>
class ReviewOperation : public engine::AsyncOperation {
public:
    [[nodiscard]] ReviewErrorCode Error() const noexcept { return m_error; }
    [[nodiscard]] const Result& GetResult() const noexcept { return m_result; }

    // For the store.
    void Finish(ReviewErrorCode error, Result result) {
        m_error = error;
        m_result = result;
        Complete();
    }

private:
    ReviewErrorCode m_error = ReviewErrorCode::NoError;
    Result m_result{};
};

// The launch answers no result.
struct ReviewFlowEnded {};

class ReviewManager {
public:
    static constexpr int DEFAULT_ANSWER_DELAY_FRAMES = 1;

    [[nodiscard]] std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    // Information the store did not grant fails the launch with ErrorValueNotValid.
    [[nodiscard]] std::shared_ptr<ReviewOperation<ReviewFlowEnded>> LaunchReviewFlow(const ReviewInfo& info);

    // Host side, for the steps asked from then on. A negative delay is logged and ignored.
    static void SetRequestError(ReviewErrorCode error) noexcept;
    static void SetLaunchError(ReviewErrorCode error) noexcept;
    static void SetAnswerDelayFrames(int frames);
    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // What was asked.
    [[nodiscard]] static int RequestCount() noexcept;
    [[nodiscard]] static int LaunchCount() noexcept;
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();
};

}  // namespace vendors::storereview

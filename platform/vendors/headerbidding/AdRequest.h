#pragma once
// One header-bidding request: the ad slot and size it asks a bid for, the listener of its answer,
// and the send. The answer (a bid or an error) comes a chosen number of frames after the send, on
// the main thread, and only while the request object lives: a request dropped or replaced takes
// its listener with it.

#include <functional>
#include <memory>
#include <string>

namespace vendors::headerbidding {

enum class AdFormat { Interstitial, Video, Banner };

struct BidResponse {
    std::string slotId;
    std::string bidId;
    // USD per thousand impressions.
    double price = 0.0;
};

struct BidError {
    static constexpr int NOT_INITIALISED = 2001;
    static constexpr int NO_BID = 2002;
    static constexpr int NO_CONNECTION = 2003;

    int code = 0;
    std::string message;
};

class AdRequest {
public:
    using SuccessListener = std::function<void(const BidResponse&)>;
    using FailureListener = std::function<void(const BidError&)>;

    [[nodiscard]] static AdRequest Interstitial(std::string slotId);
    [[nodiscard]] static AdRequest Video(int width, int height, std::string slotId);
    [[nodiscard]] static AdRequest Banner(int width, int height, std::string slotId);

    void SetListener(SuccessListener onSuccess, FailureListener onFailure);
    // A second send of the same request asks again; each answer reaches the listener.
    void LoadAd() const;

    [[nodiscard]] AdFormat Format() const noexcept { return m_format; }
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] const std::string& SlotId() const noexcept { return m_slotId; }

    struct Listener {
        SuccessListener onSuccess;
        FailureListener onFailure;
    };

private:
    AdRequest(AdFormat format, int width, int height, std::string slotId);

    AdFormat m_format;
    int m_width;
    int m_height;
    std::string m_slotId;
    std::shared_ptr<Listener> m_listener = std::make_shared<Listener>();
};

}  // namespace vendors::headerbidding

#pragma once
// How the device reaches the internet, as the host says: online over the local network by
// default, switchable at any time (tests turn it off). HttpClient does not consult it; the code
// that decides whether to send does. Safe from any thread.

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    [[nodiscard]] static NetworkReachability Get() noexcept;
    // A value outside the enum is logged and ignored.
    static void Set(NetworkReachability reachability);
};

}  // namespace platform

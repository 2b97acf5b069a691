/*
 * Keeps one process-wide reachability value in an atomic, which Set replaces and Get reads.
 */
#include "platform/net/Reachability.h"

#include <atomic>
#include <string>

#include "platform/engine/Debug.h"

namespace platform {
namespace {
std::atomic<NetworkReachability> s_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}  // namespace

// Relaxed order is enough because the value stands alone: no other data is published through it.
NetworkReachability Reachability::Get() noexcept { return s_reachability.load(std::memory_order_relaxed); }

void Reachability::Set(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
        case NetworkReachability::ReachableViaCarrierDataNetwork:
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            s_reachability.store(reachability, std::memory_order_relaxed);
            return;
    }
    // A value cast from 7, say, matches no case, lands here and leaves the stored one unchanged.
    engine::Debug::LogError("Reachability: unknown value " + std::to_string(static_cast<int>(reachability)) +
                            " ignored");
}

}  // namespace platform

/*
 * Collects one callback per kept bucket pointer and runs them all when the buckets go.
 */
#include "sdk/core/SaveData/RegisteredBucket.h"

#include <utility>
#include <vector>

namespace ZRCore::SaveData {
namespace {
std::vector<std::function<void()>>& Forgetters() {
    static std::vector<std::function<void()>> s_forgetters;
    return s_forgetters;
}
}  // namespace

void ForgetRegisteredBuckets() {
    // The list is emptied first, so each callback runs once and later lookups can enlist again.
    for (const auto& forget : std::exchange(Forgetters(), {})) forget();
}

namespace detail {
void OnForgetRegisteredBuckets(std::function<void()> forget) { Forgetters().push_back(std::move(forget)); }
}  // namespace detail

}  // namespace ZRCore::SaveData

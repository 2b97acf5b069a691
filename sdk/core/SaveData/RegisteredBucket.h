#pragma once
// The lookup behind each SDK bucket's static GetBucket(), for the bucket sources only: the facade's
// core part is asked for the registered bucket until it has one, which is then kept until the save
// data manager that owns it goes, so that no lookup answers a destroyed bucket.

#include <functional>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRCore::SaveData {

// Empties every kept bucket pointer; the save data manager calls it as it destroys its buckets.
void ForgetRegisteredBuckets();

namespace detail {
void OnForgetRegisteredBuckets(std::function<void()> forget);
}  // namespace detail

template <typename Bucket>
[[nodiscard]] Bucket* RegisteredBucket(Bucket*& kept) {
    if (kept == nullptr)
        if (const Umbrella::CoreAccess* core = Umbrella::Core()) {
            kept = core->GetBucket<Bucket>();
            if (kept != nullptr) detail::OnForgetRegisteredBuckets([&kept] { kept = nullptr; });
        }
    return kept;
}

}  // namespace ZRCore::SaveData

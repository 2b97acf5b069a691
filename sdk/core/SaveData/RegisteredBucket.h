#pragma once
// The lookup behind each SDK bucket's static GetBucket(), for the bucket sources only: the facade's
// core part is asked for the registered bucket until it has one, which is then kept for the rest
// of the run (buckets live as long as the process).

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRCore::SaveData {

template <typename Bucket>
[[nodiscard]] Bucket* RegisteredBucket(Bucket*& kept) {
    if (kept == nullptr)
        if (const Umbrella::CoreAccess* core = Umbrella::Core()) kept = core->GetBucket<Bucket>();
    return kept;
}

}  // namespace ZRCore::SaveData

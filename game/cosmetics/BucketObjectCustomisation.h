#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace LegacyObjectCustomisation {

// The cosmetics bucket of older versions. Registered so that its stored table is kept; nothing
// reads or writes it. Its two key texts name the legacy lists that live in BucketGameplay.
class BucketObjectCustomisation final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_OBJECT_CUSTOMISATION";

    // Sub-key: the cosmetics category.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, ITEMS_UNLOCKED, "object_customisation_unlocked_items",
                     ItemsUnlocked)
    // Sub-key: the cosmetics category.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, ITEMS_EQUIPPED, "object_customisation_equipped_items",
                     ItemsEquipped)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketObjectCustomisation* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketObjectCustomisation* s_bucket;
};

}  // namespace LegacyObjectCustomisation

#pragma once

namespace ZRCore::SaveData {

// Base of every save bucket: a named table of typed values kept in the preferences store.
class BucketBase {
public:
    virtual ~BucketBase() = default;

protected:
    BucketBase() = default;
};

}  // namespace ZRCore::SaveData

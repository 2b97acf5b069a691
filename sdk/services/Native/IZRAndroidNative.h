#pragma once

namespace ZRCore::Native {

// A native Android library that the SDK starts.
class IZRAndroidNative {
public:
    IZRAndroidNative(const IZRAndroidNative&) = delete;
    IZRAndroidNative& operator=(const IZRAndroidNative&) = delete;
    virtual ~IZRAndroidNative() = default;

    virtual void Initialize() = 0;

protected:
    IZRAndroidNative() = default;
};

}  // namespace ZRCore::Native

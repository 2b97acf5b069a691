#pragma once
// Whether the application has begun to quit, as one singleton type has seen it.

namespace ZRCore::Utils {

struct ApplicationQuitting {
    bool quitting = false;
};

}  // namespace ZRCore::Utils

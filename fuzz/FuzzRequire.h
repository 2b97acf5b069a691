#pragma once
// The fuzz targets' check of a property: a broken one is reported with the target's name and
// ends the run, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace zrfuzz {

inline void Require(bool condition, const char* target, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

}  // namespace zrfuzz

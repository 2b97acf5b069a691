/*
 * Holds the index buffer and error output that the list templates share.
 */
#include "game/extensions/ListExtensions.h"

#include "sdk/base/Debugging/Debugger.h"

std::vector<int>& ListExtensions::RandomExcludingIndexCache() {
    // Growth made through the returned reference lasts for later calls.
    static std::vector<int> s_randExcludingIndexCache(50);
    return s_randExcludingIndexCache;
}

void ListExtensions::LogError(const std::string& text) { ZRCore::Debugging::Debugger::Error(text); }

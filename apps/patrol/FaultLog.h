#pragma once
// The faults of an autoplay run: exceptions that the engine caught at a component's boundary (each
// with the object's and the callback's names), stalls and play modes the bot cannot play. Each distinct
// fault is printed once, when first seen; every occurrence counts.

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

class FaultLog {
public:
    // Listens to the engine's component boundary from here on.
    FaultLog();

    void Add(const std::string& fault);
    // Prints the faults seen since the last call, the engine's among them.
    void PrintNew();
    [[nodiscard]] std::size_t Count();

private:
    std::mutex m_mutex;  // the engine reports faults on the thread that caught them
    std::vector<std::string> m_unprinted;
    std::set<std::string> m_printed;
    std::size_t m_count = 0;
    ZRCore::Subscription m_engineFaults;
};

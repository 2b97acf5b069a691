/*
 * Collects faults from the engine's subscription and from direct Add calls behind one mutex;
 * nothing reaches the output until PrintNew is called.
 */
#include "FaultLog.h"

#include <fmt/format.h>

#include "platform/engine/ComponentFaults.h"

FaultLog::FaultLog()
    : m_engineFaults(engine::ComponentFaults::Caught().Subscribe([this](const engine::ComponentFault& fault) {
          Add(fmt::format("{} in {} of '{}'", fault.message, fault.callback, fault.object));
      })) {}

void FaultLog::Add(const std::string& fault) {
    const std::lock_guard lock(m_mutex);
    ++m_count;
    m_unprinted.push_back(fault);
}

void FaultLog::PrintNew() {
    std::vector<std::string> faults;
    {
        // The swap empties the list under the lock, and printing happens after it is released, so
        // a thread reporting a fault does not wait for output.
        const std::lock_guard lock(m_mutex);
        faults.swap(m_unprinted);
    }
    for (const std::string& fault : faults)
        if (m_printed.insert(fault).second) fmt::print("fault: {}\n", fault);
}

std::size_t FaultLog::Count() {
    const std::lock_guard lock(m_mutex);
    return m_count;
}

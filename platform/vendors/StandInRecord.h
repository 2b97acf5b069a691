#pragma once
// The process-wide record of a vendor stand-in, which the host can start anew: a vendor SDK lasts
// the process, but a host that starts a second run in the same process (a test program run whole)
// wants each run to meet the stand-in as a new process finds it. Starting anew ends the old record,
// so its events lose their handlers and its record file is closed.

#include <memory>

namespace vendors {

template <typename Record>
class StandInRecord {
public:
    [[nodiscard]] Record& Get() noexcept { return *m_record; }
    void StartAnew() { m_record = std::make_unique<Record>(); }

private:
    std::unique_ptr<Record> m_record = std::make_unique<Record>();
};

}  // namespace vendors

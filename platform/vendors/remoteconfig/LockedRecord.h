#pragma once
// The process-wide record of a recording stand-in, used under its own lock: every call and every
// read of the record goes through WithLockedRecord, so memory and the call log keep one order.

#include <mutex>

namespace vendors::remoteconfig {

// One record per Record type, for the whole run.
template <typename Record>
[[nodiscard]] Record& TheLockedRecord() {
    static Record s_record;
    return s_record;
}

// Record must have a `std::mutex mutex` member.
template <typename Record, typename Use>
auto WithLockedRecord(Use use) {
    Record& record = TheLockedRecord<Record>();
    const std::lock_guard lock(record.mutex);
    return use(record);
}

}  // namespace vendors::remoteconfig

#pragma once
// The process-wide record of a recording stand-in, used under its own lock: every call and every
// read of the record goes through WithLockedRecord, so memory and the call log keep one order.

#include <mutex>

#include "platform/vendors/StandInRecord.h"

namespace vendors::remoteconfig {

template <typename Record>
struct LockedRecord {
    std::mutex mutex;
    StandInRecord<Record> record;
};

// One record per Record type, for the whole run.
template <typename Record>
[[nodiscard]] LockedRecord<Record>& TheLockedRecord() {
    static LockedRecord<Record> s_record;
    return s_record;
}

template <typename Record, typename Use>
auto WithLockedRecord(Use use) {
    LockedRecord<Record>& locked = TheLockedRecord<Record>();
    const std::lock_guard lock(locked.mutex);
    return use(locked.record.Get());
}

template <typename Record>
void StartLockedRecordAnew() {
    LockedRecord<Record>& locked = TheLockedRecord<Record>();
    const std::lock_guard lock(locked.mutex);
    locked.record.StartAnew();
}

}  // namespace vendors::remoteconfig

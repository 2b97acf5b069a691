#pragma once
// Every vendor stand-in at once, for hosts and tests that start a second run in one process: a
// vendor SDK lasts its process, so without this a run would meet what an earlier run initialised,
// asked and left pending.

namespace vendors {

class VendorStandIns {
public:
    VendorStandIns() = delete;

    // Each stand-in as a new process finds it: nothing initialised, asked or chosen by the host, no
    // record file, no handler on its callbacks, and no answer still on its way.
    static void Reset();
};

}  // namespace vendors

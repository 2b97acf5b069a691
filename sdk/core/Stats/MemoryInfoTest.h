#pragma once
// Free disk space and free memory of the device, read at a pause of the application while the
// low-end device tests are switched on. The results live in memory for the run. Main thread only.

#include <cstdint>

#include "sdk/core/Stats/LowEndDeviceTest.h"

namespace ZRCore::LowEndDeviceTests {

class MemoryInfoTest final : public LowEndDeviceTest {
public:
    static constexpr std::int32_t BYTES_SIZE = 1048576;  // bytes per megabyte

    void DoOnApplicationPause(bool pause);

    // 0 until measured, and for a figure the device cannot give.
    [[nodiscard]] int GetAvailableDiskSpaceInMB() const noexcept { return m_availableDiskSpaceInMB; }
    [[nodiscard]] int GetAvailableRAMSpaceInMB() const noexcept { return m_availableRAMSpaceInMB; }

private:
    int m_availableDiskSpaceInMB = 0;
    int m_availableRAMSpaceInMB = 0;
};

}  // namespace ZRCore::LowEndDeviceTests

/*
 * Samples free disk space and then free RAM when the application pauses, keeps both figures for
 * the getters and logs them; a resume, or a pause with the switch off, leaves the last figures
 * untouched.
 */
#include "sdk/core/Stats/MemoryInfoTest.h"

#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Device/MemoryInfoUtils.h"

namespace ZRCore::LowEndDeviceTests {

using Debugging::Debugger;
using Utils::MemoryInfoUtils;

void MemoryInfoTest::DoOnApplicationPause(bool pause) {
    if (!pause || !IsLowEndDeviceSupportTestEnabled()) return;

    m_availableDiskSpaceInMB = MemoryInfoUtils::GetAvailableDiskSpace();
    // Widened before the multiplication: 2048 MB is already 2147483648 bytes, one more than a
    // 32-bit integer holds.
    const std::int64_t diskBytes = static_cast<std::int64_t>(m_availableDiskSpaceInMB) * BYTES_SIZE;
    Debugger::Log(Format("[LowEndDeviceTests] Available Disk Space(in bytes) : {0} bytes, ", diskBytes) +
                      Format("Available Disk Space (in MB): {0} MB", m_availableDiskSpaceInMB),
                  SharedSystems::CORE);

    m_availableRAMSpaceInMB = MemoryInfoUtils::GetAvailableRAMSpace();
    Debugger::Log(Format("[LowEndDeviceTests] Available RAM Space (in MB): {0} MB", m_availableRAMSpaceInMB),
                  SharedSystems::CORE);
}

}  // namespace ZRCore::LowEndDeviceTests

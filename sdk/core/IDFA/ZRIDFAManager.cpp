/*
 * Lets start-up pass the prompt step at once and derives the tracking answers from the device
 * settings and the stored core bucket.
 */
#include "sdk/core/IDFA/ZRIDFAManager.h"

#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/services/Device/DeviceSettingsManager.h"

namespace ZRCore::IDFA {

using SaveData::BucketCore;

void ZRIDFAManager::Initialise(Utils::DeviceSettingsManager* deviceSettingsManager) {
    // Kept before the event goes out, so that a listener asking IsIDFAAnswered already reads these
    // settings.
    m_deviceSettingsManager = deviceSettingsManager;
    Events::CoreEvents::SendOnIDFACompleted();
}

bool ZRIDFAManager::IsIDFAAnswered() const {
    return m_deviceSettingsManager && m_deviceSettingsManager->Settings()->IsHardIDFAAvailable() &&
           BucketCore::IdfaHardAnswered();
}

// Without an answer this is false too, so "not rejected" does not mean accepted.
bool ZRIDFAManager::IsIDFARejected() const { return IsIDFAAnswered() && !BucketCore::GetIdfaHardAccepted(true); }

void ZRIDFAManager::TryShowSoftIDFAPopUp(const std::function<void()>& callback) const {
    if (callback) callback();
}

void ZRIDFAManager::TryShowHardIDFAPopUp(const std::function<void()>& callback) const {
    if (callback) callback();
}

}  // namespace ZRCore::IDFA

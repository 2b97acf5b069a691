/*
 * Holds no state: each call reads the country afresh from the application's profile.
 */
#include "platform/android/PlayStoreCountryHelper.h"

#include "platform/engine/Application.h"

namespace platform::android {

std::string PlayStoreCountryHelper::getCountryCode() const { return engine::Application::profile().m_storeCountry; }

}  // namespace platform::android

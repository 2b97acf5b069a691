#pragma once
// The Java plug-in class "com.coreplugins.billing.PlayStoreCountryHelper": made with no arguments,
// it tells the country of the app store account, answered from the applied device profile.

#include <string>

namespace platform::android {

class PlayStoreCountryHelper {
public:
    [[nodiscard]] std::string getCountryCode() const;
};

}  // namespace platform::android

#pragma once

#include "platform/engine/MonoBehaviour.h"

class Driver;

// The plate on a car: what the traffic car calls. The plates part shows the text, keeps the scan
// progress and tells the random-driver memory about scans.
class NumberPlate : public engine::MonoBehaviour {
public:
    void Config(Driver* driver) noexcept { m_driver = driver; }
    void SetAsScanned() noexcept { m_hasBeenScanned = true; }

    [[nodiscard]] Driver* GetDriver() const noexcept { return m_driver; }
    [[nodiscard]] bool HasBeenScanned() const noexcept { return m_hasBeenScanned; }

private:
    Driver* m_driver = nullptr;
    bool m_hasBeenScanned = false;
};

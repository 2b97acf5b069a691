#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Resources.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Driver;
struct DriverData;

// Picks random drivers of a category without repeating the ones the player has scanned, as saved,
// or the ones picked since the last scan of that category. Loads them on demand and releases them
// at each level reset.
class RandomDriverManager : public ZRCore::Utils::MonoSingleton<RandomDriverManager> {
public:
    enum class RandomDriverEnum : std::int32_t { GOOD = 0, MEDIUM = 1, BAD = 2, NO_RANDOM = 3 };

    // The category's name, the sub-key of its saved list.
    [[nodiscard]] static std::string_view CategoryName(RandomDriverEnum category) noexcept;

    // Null, logged, for NO_RANDOM, an empty category or an asset that does not load.
    [[nodiscard]] engine::ResourcePtr<DriverData> GetRandomDriver(RandomDriverEnum category);
    // A plate was marked scanned: the driver joins its category's saved list.
    void MarkDriverAsUsed(const Driver& driverToMark);
    // Releases every loaded driver asset, the last first.
    void UnloadDrivers();
    // The driver asset paths of each category.
    void SetDrivers(std::vector<std::string> goodDrivers, std::vector<std::string> mediumDrivers,
                    std::vector<std::string> badDrivers);

protected:
    void Init() override;

private:
    // Null for NO_RANDOM.
    [[nodiscard]] const std::vector<std::string>* CategoryDrivers(RandomDriverEnum category) const noexcept;

    std::vector<std::string> m_goodDrivers;
    std::vector<std::string> m_mediumDrivers;
    std::vector<std::string> m_badDrivers;
    std::map<RandomDriverEnum, std::vector<std::string>> m_tempUsedDrivers;  // picked since the category's last scan
    std::vector<engine::ResourcePtr<DriverData>> m_loadedDrivers;
};

#pragma once
// The "city_map_opened" event, sent with the level once when the city map's scene first runs.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"

class CityMapAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "city_map_opened";

protected:
    void Start() override;
};

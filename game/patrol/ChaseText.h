#pragma once
// The label over a chased car: the localised "chase car" text on the world-space text mesh of the
// same object, which the car's target marker carries.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"

class ChaseText final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LOCALISATION_KEY = "Chase.ChaseCar";

protected:
    void Awake() override;
};

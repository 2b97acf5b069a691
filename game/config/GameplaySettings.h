/*
 * Holds the tuning values as plain public fields, each with a default, and lists them once more
 * for reflection at the end. Code reads them through the shared instance, as SetCameraFollow does
 * for its two lerp factors. Nothing here checks a value or the order of a min and max pair, so
 * code that needs a limit has to apply it itself.
 */
#pragma once

#include <string>
#include <vector>

#include "kit/Config/GenericConfig.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"

// The game's local tuning: driving, lane changes, scanner, chase, camera and audio values, read
// from the shipped asset "GameplaySettings" over these defaults. Times are seconds, angles
// degrees, distances and speeds world units.
struct GameplaySettings : ZRGameplay::GenericConfig<GameplaySettings> {
    // With 3 and a list of ten levels, these are the eighth to the tenth; 0 names none.
    int repeatLastXLevels = 0;  // last levels of the level list that repeat past its end
    bool removeOverrideCarsOnceUsed = false;
    // Progress of 0.4 on that level counts as 0.5.
    float firstLevelProgressMultiplier = 1.25f;  // progress on the level of index 0 is multiplied by it
    // Together with the next field, a range of 2 to 6 seconds.
    float minLaneChangeTime = 2.0f;
    float maxLaneChangeTime = 6.0f;
    float laneChangeSpeed = 3.0f;
    float accelSpeed = 3.0f;
    float decelSpeed = 6.0f;
    float wheelRotationSpeed = 40.0f;
    float rotLaneChangeAngle = 10.0f;
    float rotLaneChangeTime = 0.25f;
    float laneChangeForwardCheckDistance = 20.0f;
    // Twice the plain check distance above by default.
    float laneChangeAcceleratingForwardCheckDistance = 40.0f;
    float laneChangeLanePickerRaycastDistance = 500.0f;
    float laneChangeMovementDelay = 0.1f;
    float laneChangeMovementDuration = 1.0f;
    float acceleratingLaneChangeRotationMultiplier = 0.5f;
    // Slightly longer than the movement's delay and duration together, 0.1 + 1.0 = 1.1 seconds.
    // Keep the three in step when changing one.
    float laneChangeEndRotationDelay = 1.15f;
    float abortLaneChangeDistance = 20.0f;
    float defaultPlayerSpeed = 5.0f;  // the patrol speed, which traffic is forced to while scanning
    // Twice the default patrol speed.
    float rammingSpeed = 10.0f;
    float ramCameraShake = 3.0f;
    float ramCameraShakeTime = 0.3f;
    // x is the low end and y the high end. With both at zero the range is a single point, so cars
    // get no sideways offset unless the asset sets one.
    engine::Vector2 laneChangeOffsetMinMax{0.0f, 0.0f};  // range of a spawned car's sideways offset
    float minSpeedChangeTime = 5.0f;
    float maxSpeedChangeTime = 15.0f;
    float maxDistanceAhead = 30.0f;
    // Has no default shape here, unlike the numbers around it.
    engine::AnimationCurve maxDistanceAheadPowerCurve;  // the asset supplies it
    float drunkDriverSwerveTime = 5.0f;
    float drunkDriverSwerveAmount = 4.0f;
    float scannerUnlockInputDistance = 2.0f;
    float numberPlateCutOff = 60.0f;
    float maxHorRot = 10.0f;
    // The lower limits are signed, not sizes: the default range runs from -10 to 10 degrees, and a
    // positive value here would cut off the centre.
    float minHorRot = -10.0f;
    float maxVertRot = 10.0f;
    float minVertRot = -10.0f;
    float scannerScanningSensitivity = 0.5f;
    float followDistance = 10.0f;
    float speedUpMulti = 1.8f;
    float sceneTransitionTime = 2.0f;
    float chopperFOV = 20.0f;
    float chopperCamShake = 0.1f;
    engine::Vector3 chopperCamOffset{0.0f, 0.0f, 0.0f};
    // One above the suspect's acceleration below, by default.
    float playerChaseAccel = 7.0f;
    float suspectChaseAccel = 6.0f;
    float suspectInitialSpeed = 100.0f;
    float chaseTurnAmount = 10.0f;
    float chaseMaxTurn = 10.0f;
    float chaseWheelTurn = 50.0f;
    float wheelResetSpeed = 2.0f;
    float chaseButtonTime = 2.0f;
    float chaseCarStartSpeed = 70.0f;
    // Both lists are empty without the asset, so code that picks an entry has to allow for none.
    std::vector<std::string> bribeText;          // localisation keys; the asset supplies them
    std::vector<std::string> rejectedBribeText;  // localisation keys; the asset supplies them
    // The share of the remaining gap closed per frame, clamped to 0 to 1 where it is used. At 0.1
    // about 35% of the gap is left after ten frames; at 0 the camera stays put, and at 1 it sits
    // on the anchor.
    float cameraMoveLerpSpeed = 0.1f;
    // The same kind of share for rotation: at 0.05 about 60% of the angle is left after ten
    // frames, so the camera turns more slowly than it moves.
    float cameraRotationLerpSpeed = 0.05f;
    float audioMinSpeed = 20.0f;
    float audioMaxSpeed = 50.0f;
    float audioMinDrivingPitch = 0.9f;
    float audioMaxDrivingPitch = 1.15f;
    float interrogationIdlePitch = 0.9f;
    // A pitch of 1 plays a sound unchanged; the idle value above is a tenth lower.
    float interrogationDriveAwayPitch = 1.0f;
    float interrogationPitchLerpTime = 1.0f;
    float bankRobberTyreAudioWait = 2.0f;
    bool spawnAICars = true;

    // Names every field above. A new, renamed or removed field has to be changed here as well, or
    // the list no longer matches the struct.
    ZR_FIELDS(repeatLastXLevels, removeOverrideCarsOnceUsed, firstLevelProgressMultiplier, minLaneChangeTime,
              maxLaneChangeTime, laneChangeSpeed, accelSpeed, decelSpeed, wheelRotationSpeed, rotLaneChangeAngle,
              rotLaneChangeTime, laneChangeForwardCheckDistance, laneChangeAcceleratingForwardCheckDistance,
              laneChangeLanePickerRaycastDistance, laneChangeMovementDelay, laneChangeMovementDuration,
              acceleratingLaneChangeRotationMultiplier, laneChangeEndRotationDelay, abortLaneChangeDistance,
              defaultPlayerSpeed, rammingSpeed, ramCameraShake, ramCameraShakeTime, laneChangeOffsetMinMax,
              minSpeedChangeTime, maxSpeedChangeTime, maxDistanceAhead, maxDistanceAheadPowerCurve,
              drunkDriverSwerveTime, drunkDriverSwerveAmount, scannerUnlockInputDistance, numberPlateCutOff, maxHorRot,
              minHorRot, maxVertRot, minVertRot, scannerScanningSensitivity, followDistance, speedUpMulti,
              sceneTransitionTime, chopperFOV, chopperCamShake, chopperCamOffset, playerChaseAccel, suspectChaseAccel,
              suspectInitialSpeed, chaseTurnAmount, chaseMaxTurn, chaseWheelTurn, wheelResetSpeed, chaseButtonTime,
              chaseCarStartSpeed, bribeText, rejectedBribeText, cameraMoveLerpSpeed, cameraRotationLerpSpeed,
              audioMinSpeed, audioMaxSpeed, audioMinDrivingPitch, audioMaxDrivingPitch, interrogationIdlePitch,
              interrogationDriveAwayPitch, interrogationPitchLerpTime, bankRobberTyreAudioWait, spawnAICars)
};

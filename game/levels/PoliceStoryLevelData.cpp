/*
 * Looks each message up by its localisation key on every call; the plain text fields are not read.
 */
#include "game/levels/PoliceStoryLevelData.h"

#include "game/facade/Zarrow.h"

std::string PoliceStoryLevelData::GetLocalisedDispatchText() const {
    return Zarrow::GetLocalisedText(dispatchTextLocalisedKey);
}

std::string PoliceStoryLevelData::GetLocallisedCaseSolvedText() const {
    return Zarrow::GetLocalisedText(caseSolvedLocalisedKey);
}

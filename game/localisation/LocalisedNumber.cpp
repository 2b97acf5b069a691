/*
 * An empty key bypasses the localisation, so 1250 comes out as "1250" without separators.
 */
#include "game/localisation/LocalisedNumber.h"

#include "game/facade/Zarrow.h"

std::string LocalisedNumber::Format(const std::string& formatKey, std::int64_t number) {
    return formatKey.empty() ? std::to_string(number) : Zarrow::GetLocalisedText(formatKey, number);
}

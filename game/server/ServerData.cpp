/*
 * Reads the text as the base record, which has no fields, so only null or non-null carries
 * information.
 */
#include "game/server/ServerData.h"

std::shared_ptr<ServerData> ServerData::CreateFromJSON(std::string_view json) const { return Parse<ServerData>(json); }

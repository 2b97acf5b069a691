/*
 * Passes its own type to Parse, so the answer fills this class's fields.
 */
#include "game/server/ProjectStarterData.h"

std::shared_ptr<ServerData> ProjectStarterData::CreateFromJSON(std::string_view json) const {
    return Parse<ProjectStarterData>(json);
}

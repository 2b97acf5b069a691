/*
 * Logs the error for GenericConfig::Load when neither path yields an asset; Load then installs the
 * defaults itself.
 */
#include "kit/Config/GenericConfig.h"

#include "platform/engine/Debug.h"

namespace ZRGameplay::detail {

void ReportMissingConfig(const std::string& typeName, const std::string& fallbackPath) {
    engine::Debug::LogError("No settings asset " + typeName + " at " + typeName + " or " + fallbackPath +
                            "; its defaults are used.");
}

}  // namespace ZRGameplay::detail

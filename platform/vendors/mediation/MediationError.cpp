/*
 * Formats a failure as one line, such as "code 1001: No fill".
 */
#include "platform/vendors/mediation/MediationError.h"

#include <fmt/format.h>

namespace vendors::mediation {

std::string MediationError::ToString() const { return fmt::format("code {}: {}", code, description); }

}  // namespace vendors::mediation

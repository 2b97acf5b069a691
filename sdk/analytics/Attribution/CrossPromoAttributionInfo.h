#pragma once

namespace ZRAttribution::Attribution {

// A promotion of another app, described for the attribution SDK.
class CrossPromoAttributionInfo {};

}  // namespace ZRAttribution::Attribution

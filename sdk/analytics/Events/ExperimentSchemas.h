#pragma once
// The events of experiments, all closed: an A/B test's group, a machine-learnt choice, and the
// test event that checks the validation path end to end.

#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "castrel_ab_test"; each id is sent only when not empty.
class CastrelABTestSchema : public ClosedSchema {
public:
    CastrelABTestSchema(const std::string& testGroupId, const std::string& testId);
};

// "ml_optimise".
class MLOptimiseSchema : public ClosedSchema {
public:
    MLOptimiseSchema(const std::string& name, const std::string& value, const std::string& question,
                     const std::string& treatmentGroup);
};

// "event_validation_test": a text and a float in the generic slots 0.
class EventValidationTestSchema : public ClosedSchema {
public:
    EventValidationTestSchema(const std::string& text, float number);
};

}  // namespace ZRAnalytics::Analytics

/*
 * Fills the experiment events straight from their constructors' arguments, leaving out empty ids
 * only for the A/B test.
 */
#include "sdk/analytics/Events/ExperimentSchemas.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

CastrelABTestSchema::CastrelABTestSchema(const std::string& testGroupId, const std::string& testId) {
    m_eventName = "castrel_ab_test";
    // The two ids are left out independently, so the event may carry one without the other, or
    // just its name.
    SetWhenNotEmpty<P::AppAdABGroup>(testGroupId);
    SetWhenNotEmpty<P::AppAdSegmentName>(testId);
}

MLOptimiseSchema::MLOptimiseSchema(const std::string& name, const std::string& value, const std::string& question,
                                   const std::string& treatmentGroup) {
    m_eventName = "ml_optimise";
    SetDictValue<P::GameMLName>(name);
    SetDictValue<P::GameMLValue>(value);
    SetDictValue<P::GameMLQuestion>(question);
    SetDictValue<P::GameMLTreatmentGroup>(treatmentGroup);
}

EventValidationTestSchema::EventValidationTestSchema(const std::string& text, float number) {
    m_eventName = "event_validation_test";
    // The template argument makes these two distinct parameter types for slot 0, each matching the
    // type of its value.
    SetDictValue<P::GenericParameter0<std::string>>(text);
    SetDictValue<P::GenericParameter0<float>>(number);
}

}  // namespace ZRAnalytics::Analytics

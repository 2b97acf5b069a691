#pragma once
// Random scripts of the mediation stand-in's full-screen formats, from a seeded generator: fill or
// no fill, revenue or none, load and show errors (the no-internet code among them), impressions,
// clicks, the order of the reward and the close, and delays. A reward that follows the close comes
// well inside or well past the time the provider waits for it, so the outcome is never a near call.

#include <random>

#include "platform/vendors/mediation/MediationScript.h"

namespace zrtest {

class RandomMediationScripts {
public:
    explicit RandomMediationScripts(unsigned seed) : m_random(seed) {}

    vendors::mediation::FullScreenScript Next() {
        using vendors::mediation::MediationError;
        vendors::mediation::FullScreenScript script;
        if (Chance(0.2)) script.loadError = Chance(0.5) ? MediationError::NoFill() : MediationError{1, "timeout"};
        if (Chance(0.15))
            script.showError = Chance(0.5) ? MediationError{MediationError::NO_INTERNET, "No internet"}
                                           : MediationError{2, "gone"};
        if (Chance(0.2)) script.revenue.reset();
        script.reportsImpression = Chance(0.8);
        script.playerClicks = Chance(0.2);
        script.rewardOrder = static_cast<vendors::mediation::RewardOrder>(Between(0, 2));
        script.loadDelayFrames = Between(0, 3);
        script.showDelayFrames = Between(0, 3);
        script.closeDelayFrames = Between(0, 10);
        script.rewardGapFrames = Chance(0.5) ? Between(0, 10) : Between(60, 90);
        return script;
    }

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

private:
    std::mt19937 m_random;
};

}  // namespace zrtest

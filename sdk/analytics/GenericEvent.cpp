/*
 * Fills an event with level context at construction, then with a name and numbered values from the
 * caller. The typed setters all go through SetParam, which turns the run-time index into one of
 * five parameter types. The first name given also becomes the join key if none was set before it.
 */
#include "sdk/analytics/GenericEvent.h"

#include <utility>

#include "sdk/analytics/ParameterValueText.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;
using ZRCore::Umbrella;

// Level and stage are stamped even without a progress service, as 0, while the stage id and
// attempt count are left out when there are no usage statistics.
GenericEvent::GenericEvent() {
    const Umbrella::GameCoreAccess* gameCore = Umbrella::GameCore();
    const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
    SetDictValue<P::GameLevelValue>(progress ? progress->GetCurrentLevel() : 0);
    SetDictValue<P::GameStageValue>(progress ? progress->GetCurrentStage() : 0);
    const Umbrella::CoreAccess* core = Umbrella::Core();
    if (const ZRCore::Stats::UseStatsManager* useStats = core ? core->GetUseStats() : nullptr) {
        SetDictValue<P::GameStageID>(useStats->LevelClientId());
        SetDictValue<P::GameStageCount>(useStats->LevelAttemptCount());
    }
}

GenericEvent::GenericEvent(int level, int stage) {
    SetDictValue<P::GameLevelValue>(level);
    SetDictValue<P::GameStageValue>(stage);
}

void GenericEvent::SetEventName(std::string name) {
    // The key is copied before the name is moved away. It is filled only once: naming the event
    // "a" and then "b" leaves the key at "a", so a rename does not change which events it joins.
    if (m_uniqueKeyForJoin.empty()) m_uniqueKeyForJoin = name;
    m_eventName = std::move(name);
}

// The slot is part of the parameter's type, so the index cannot be passed on as a number and each
// slot needs its own case.
template <typename T>
void GenericEvent::SetParam(int index, T value) {
    switch (index) {
        case 0: SetDictValue<P::GenericParameter0<T>>(std::move(value)); break;
        case 1: SetDictValue<P::GenericParameter1<T>>(std::move(value)); break;
        case 2: SetDictValue<P::GenericParameter2<T>>(std::move(value)); break;
        case 3: SetDictValue<P::GenericParameter3<T>>(std::move(value)); break;
        case 4: SetDictValue<P::GenericParameter4<T>>(std::move(value)); break;
        default:
            // The value is still intact here, since only the matching case moves it.
            ZRCore::Debugging::Debugger::Error("unhandled index: [" + std::to_string(index) +
                                               "] param: " + ParameterValueText::Of(ParameterValue(std::move(value))));
            break;
    }
}

void GenericEvent::SetStringParam(int index, std::string value) { SetParam<std::string>(index, std::move(value)); }

void GenericEvent::SetIntParam(int index, std::int32_t value) { SetParam<std::int32_t>(index, value); }

void GenericEvent::SetFloatParam(int index, float value) { SetParam<float>(index, value); }

void GenericEvent::SetBoolParam(int index, bool value) { SetParam<bool>(index, value); }

}  // namespace ZRAnalytics::Analytics

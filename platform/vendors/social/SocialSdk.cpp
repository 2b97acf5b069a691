#include "platform/vendors/social/SocialSdk.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/StandInRecord.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors::social {
namespace {

struct Record {
    bool initialized = false;
    bool initSucceeds = true;
    int initDelayFrames = SocialSdk::DEFAULT_INIT_DELAY_FRAMES;
    int activationCount = 0;
    std::vector<AppEvent> appEvents;
    VendorRecordFile file;
};

StandInRecord<Record>& TheStandIn() {
    static StandInRecord<Record> s_standIn;
    return s_standIn;
}

Record& TheRecord() { return TheStandIn().Get(); }

// Logs the refusal of a call made before initialisation.
[[nodiscard]] bool RefusedBeforeInit(std::string_view call) {
    if (TheRecord().initialized) return false;
    engine::Debug::LogError(fmt::format("SocialSdk: {} before initialisation is dropped.", call));
    return true;
}

}  // namespace

void SocialSdk::Init(std::function<void()> onInitComplete) {
    const Record& record = TheRecord();
    FrameDelay::Post(record.initDelayFrames,
                     [succeeds = record.initSucceeds, onInitComplete = std::move(onInitComplete)] {
                         TheRecord().initialized = TheRecord().initialized || succeeds;
                         if (onInitComplete) onInitComplete();
                     });
}

bool SocialSdk::IsInitialized() noexcept { return TheRecord().initialized; }

void SocialSdk::ActivateApp() {
    if (RefusedBeforeInit("ActivateApp")) return;
    ++TheRecord().activationCount;
    TheRecord().file.Append({{"call", "ActivateApp"}});
}

void SocialSdk::LogAppEvent(std::string name, std::optional<float> valueToSum, Parameters parameters) {
    if (RefusedBeforeInit("LogAppEvent")) return;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
    TheRecord().file.Append({{"call", "LogAppEvent"},
                             {"name", name},
                             {"valueToSum", valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json(nullptr)},
                             {"parameters", std::move(values)}});
    TheRecord().appEvents.push_back({std::move(name), valueToSum, std::move(parameters)});
}

void SocialSdk::SetInitSucceeds(bool succeeds) noexcept { TheRecord().initSucceeds = succeeds; }

void SocialSdk::SetInitDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("SocialSdk", "an init delay", frames)) TheRecord().initDelayFrames = frames;
}

void SocialSdk::SetRecordFile(std::optional<std::filesystem::path> file) { TheRecord().file.Open(std::move(file)); }

int SocialSdk::ActivationCount() noexcept { return TheRecord().activationCount; }

const std::vector<AppEvent>& SocialSdk::AppEvents() noexcept { return TheRecord().appEvents; }


void SocialSdk::HostReset() { TheStandIn().StartAnew(); }

}  // namespace vendors::social

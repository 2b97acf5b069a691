#pragma once
// An analytics event: a fixed event name, a join id and a table of named parameters with typed
// values. Every event class derives from ClosedSchema (sent as soon as it is built) or OpenSchema
// (kept open in the analytics manager until it is closed).
//
// Construction stamps the common parameters (creation times, time zone, session ids, SDK version,
// segment, vendor and ad-platform ids); every reading of the event by a provider stamps the
// send-time parameters again (ApplySpecialParams), so the last reading wins. Each value set goes
// through the event validator reached through the facade: a value that fails is kept in the raw
// table only and never sent. Values are boxed as 32-bit and 64-bit ints, 32-bit and 64-bit
// floats, bools or texts; a null box stands for a missing value and is never stored.
//
// Main thread only.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticParameterTypes.h"
#include "sdk/base/Json/JsonValue.h"

namespace ZRAnalytics::Analytics {

using ParameterValue = ZRCore::Utils::JsonValue;
using ParameterTable = ZRCore::Utils::JsonObject;

class BaseSchema {
public:
    static constexpr std::string_view ZARROW_SDK_VERSION = "9.3.0";
    // The game's application id with the ad platform.
    static constexpr std::string_view GAME_ADMOB_ID = "ca-app-pub-7260941557313842~5209214390";

    BaseSchema(const BaseSchema&) = delete;
    BaseSchema& operator=(const BaseSchema&) = delete;
    virtual ~BaseSchema() = default;

    // A null value is reported and not stored.
    template <std::derived_from<AnalyticParameterTypes::BaseParameterType> TParam>
    void SetDictValue(ParameterValue value) {
        SetValue(AnalyticParameterTypes::GetParameterType<TParam>(), std::move(value));
    }
    // The validated value; TValue's default when the key is not set or TValue is not the type the
    // parameter is declared with.
    template <std::derived_from<AnalyticParameterTypes::BaseParameterType> TParam, typename TValue>
    [[nodiscard]] TValue GetDictValue() const {
        const auto& parameter = AnalyticParameterTypes::GetParameterType<TParam>();
        if (ValueTypeOf<TValue>() != parameter.Type()) return TValue{};
        const ParameterValue* value = SentTable().Find(parameter.Name());
        const TValue* typed = value ? value->As<TValue>() : nullptr;
        return typed ? *typed : TValue{};
    }

    // Stamps the send-time parameters: type, player id, submission time.
    virtual void ApplySpecialParams();

    // What providers send: a copy of the validated table after the send-time parameters.
    [[nodiscard]] ParameterTable GetDataHastable();
    [[nodiscard]] const ParameterTable& GetDataDictionary();
    // The table GetDataDictionary answered, moved out for the event's last reader, which keeps it:
    // the event has nothing left to send afterwards.
    [[nodiscard]] ParameterTable TakeDataDictionary() noexcept;
    [[nodiscard]] std::string GetDataDictionaryAsJson();
    // Every value ever set, valid or not.
    [[nodiscard]] const ParameterTable& GetRawDataDictionary() const noexcept { return m_dataDictRaw; }
    [[nodiscard]] const std::string& EventName() const noexcept { return m_eventName; }
    [[nodiscard]] const std::string& EventJoinID() const noexcept { return m_eventJoinID; }

    // The box of an optional text: null (missing) when there is none.
    [[nodiscard]] static ParameterValue Text(const std::optional<std::string>& text);

protected:
    // Stamps the creation-time parameters; the concrete class sets m_eventName afterwards.
    BaseSchema();

    // Sets the text only when it is not empty.
    template <std::derived_from<AnalyticParameterTypes::BaseParameterType> TParam>
    void SetWhenNotEmpty(const std::string& text) {
        if (!text.empty()) SetDictValue<TParam>(text);
    }
    // Sets the text only when there is one and it is not empty.
    template <std::derived_from<AnalyticParameterTypes::BaseParameterType> TParam>
    void SetWhenNotEmpty(const std::optional<std::string>& text) {
        if (text) SetWhenNotEmpty<TParam>(*text);
    }
    // Sets the value only when there is one.
    template <std::derived_from<AnalyticParameterTypes::BaseParameterType> TParam, typename T>
    void SetWhenPresent(const std::optional<T>& value) {
        if (value) SetDictValue<TParam>(*value);
    }

    bool m_validateEvents = true;
    std::string m_eventName;

private:
    void SetValue(const AnalyticParameterTypes::BaseParameterType& parameter, ParameterValue value);
    [[nodiscard]] bool IsValid(const AnalyticParameterTypes::BaseParameterType& parameter,
                               const ParameterValue& value) const;
    void StampCreationParams();
    [[nodiscard]] const ParameterTable& SentTable() const noexcept { return m_dataDict ? *m_dataDict : m_dataDictRaw; }

    std::string m_eventJoinID;
    // The validated table exists on its own only from the first rejected value on: until then
    // every value set was sent, so the raw table is also the sent one and each value is kept once.
    std::optional<ParameterTable> m_dataDict;
    ParameterTable m_dataDictRaw;
};

}  // namespace ZRAnalytics::Analytics

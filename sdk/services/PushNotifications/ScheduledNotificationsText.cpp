#include "sdk/services/PushNotifications/ScheduledNotificationsText.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace ZRPushNotifications {
namespace {

using ZRCore::Utils::DateTime;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonValue;
using ZRCore::Utils::Ticks;
using ZRCore::Utils::TimeUtils;

constexpr std::string_view TIME = "Time";
constexpr std::string_view TITLE = "Title";
constexpr std::string_view MESSAGE_ID = "MessageId";
constexpr std::string_view UNIQUE_ID = "UniqueId";

// "YYYY-MM-DDTHH:MM:SS": the fixed part of the text.
constexpr std::size_t DATE_TIME_LENGTH = 19;
constexpr int FRACTION_DIGITS = 7;  // ticks of 100 ns
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

// The number of `length` digits at `position`; none when they are not all digits.
[[nodiscard]] std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t length) {
    if (position + length > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + position;
    const auto [end, error] = std::from_chars(first, first + length, value);
    if (error != std::errc{} || end != first + length || *first == '-' || *first == '+') return std::nullopt;
    return value;
}

[[nodiscard]] bool CharAt(std::string_view text, std::size_t position, char expected) {
    return position < text.size() && text[position] == expected;
}

// Seconds east of UTC in "+HH:MM", "-HH:MM" or "Z", which must end the text.
[[nodiscard]] std::optional<int> OffsetSeconds(std::string_view offset) {
    if (offset == "Z") return 0;
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':') return std::nullopt;
    const auto hours = Digits(offset, 1, 2);
    const auto minutes = Digits(offset, 4, 2);
    if (!hours || !minutes || *minutes >= SECONDS_PER_MINUTE) return std::nullopt;
    const int seconds = *hours * SECONDS_PER_HOUR + *minutes * SECONDS_PER_MINUTE;
    return offset[0] == '-' ? -seconds : seconds;
}

[[nodiscard]] const std::string* Text(const JsonObject& entry, std::string_view key) {
    const JsonValue* value = entry.Find(key);
    return value != nullptr ? value->As<std::string>() : nullptr;
}

[[nodiscard]] std::optional<LocalPushNotificationsBase::SavedNotificationData> ReadEntry(const JsonValue& value) {
    const auto* entry = value.As<JsonObject>();
    if (entry == nullptr) return std::nullopt;
    const std::string* time = Text(*entry, TIME);
    const std::string* title = Text(*entry, TITLE);
    const std::string* messageId = Text(*entry, MESSAGE_ID);
    const std::string* uniqueId = Text(*entry, UNIQUE_ID);
    if (time == nullptr || title == nullptr || messageId == nullptr || uniqueId == nullptr) return std::nullopt;
    const auto fireTime = ScheduledNotificationsText::ParseTime(*time);
    if (!fireTime) return std::nullopt;
    return LocalPushNotificationsBase::SavedNotificationData{*fireTime, *title, *messageId, *uniqueId};
}

}  // namespace

std::string ScheduledNotificationsText::Write(const NotificationsMap& notifications) {
    JsonObject stored;
    for (const auto& [key, notification] : notifications)
        stored.Set(key, JsonObject{{std::string(TIME), FormatTime(notification.Time)},
                                   {std::string(TITLE), notification.Title},
                                   {std::string(MESSAGE_ID), notification.MessageId},
                                   {std::string(UNIQUE_ID), notification.UniqueId}});
    // Two levels deep: always within the writer's nesting limit.
    return ZRCore::Utils::JsonSerializer::JsonEncode(stored).value_or("{}");
}

ScheduledNotificationsText::NotificationsMap ScheduledNotificationsText::Read(std::string_view text) {
    NotificationsMap notifications;
    const JsonValue stored = ZRCore::Utils::JsonSerializer::JsonDecode(text);
    const auto* entries = stored.As<JsonObject>();
    if (entries == nullptr) {
        ZRCore::Debugging::Debugger::Error("ScheduledNotificationsText: the stored schedule is no JSON object");
        return notifications;
    }
    for (const auto& [key, value] : *entries) {
        if (auto notification = ReadEntry(value))
            notifications.emplace_back(key, std::move(*notification));
        else
            ZRCore::Debugging::Debugger::Error("ScheduledNotificationsText: unreadable stored notification " +
                                               std::string(key.View()));
    }
    return notifications;
}

std::string ScheduledNotificationsText::FormatTime(DateTime time) {
    const std::int32_t offset = TimeUtils::GetUTCOffsetSeconds(time);
    const DateTime localTime = time + std::chrono::seconds(offset);
    const auto day = std::chrono::floor<std::chrono::days>(localTime);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss<Ticks> clock{localTime - day};
    const int offsetMinutes = std::abs(offset) / SECONDS_PER_MINUTE;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count(),
                       offset < 0 ? '-' : '+', offsetMinutes / SECONDS_PER_MINUTE, offsetMinutes % SECONDS_PER_MINUTE);
}

std::optional<DateTime> ScheduledNotificationsText::ParseTime(std::string_view text) {
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto dayOfMonth = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !dayOfMonth || !hour || !minute || !second || !CharAt(text, 4, '-') ||
        !CharAt(text, 7, '-') || !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') || !CharAt(text, 16, ':'))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*dayOfMonth))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    std::size_t position = DATE_TIME_LENGTH;
    Ticks fraction{0};
    if (CharAt(text, position, '.')) {
        const std::size_t first = ++position;
        while (position < text.size() && position - first < FRACTION_DIGITS && text[position] >= '0' &&
               text[position] <= '9')
            ++position;
        const std::size_t count = position - first;
        if (count == 0) return std::nullopt;
        int ticks = *Digits(text, first, count);
        for (std::size_t digit = count; digit < FRACTION_DIGITS; ++digit) ticks *= 10;
        fraction = Ticks{ticks};
    }
    const auto offset = OffsetSeconds(text.substr(position));
    if (!offset) return std::nullopt;
    return DateTime{std::chrono::sys_days{date}} + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second) + fraction - std::chrono::seconds(*offset);
}

}  // namespace ZRPushNotifications

#pragma once
// How the SDK's widgets, pop-ups and consent buttons read their texts: the text of a dotted key in
// the current language, or the key itself while localisation has not started, so a label shown
// early still says something. A localised text is also a format ("Enjoying {0}?") that comes from
// the tables, not the code: a faulty one is logged and shown unformatted rather than thrown at the
// widget. Main thread only.

#include <string>
#include <string_view>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRUserInterface {

class LocalisedText {
public:
    LocalisedText() = delete;

    [[nodiscard]] static std::string Get(std::string_view key);

    template <typename... Args>
    [[nodiscard]] static std::string Format(std::string_view key, const Args&... args) {
        std::string text = Get(key);
        try {
            return ZRCore::Format(text, args...);
        } catch (const ZRCore::FormatException& exception) {
            ZRCore::Debugging::Debugger::Error(
                ZRCore::Format("The localised text '{0}' is not a valid format: {1}", key, exception.what()));
            return text;
        }
    }
};

}  // namespace ZRUserInterface

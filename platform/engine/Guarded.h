#pragma once
// Runs code that belongs to one object (a component's callback, an event's handler, a posted job)
// at the engine's boundary: whatever it throws, a std::exception or anything else, is logged with
// the object's name and the callback's, reported to ComponentFaults, and goes no further, so one
// faulty object never stops the frame.
//
// The object and the callback are each text or a function that makes the text; a function is
// only called when something was thrown, so a name that costs a format costs nothing on success.

#include <concepts>
#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs and reports a fault caught at a component's boundary; for callers that hold the fault
// already (a routine's stored exception).
void ReportFault(std::string_view object, std::string_view callback, std::exception_ptr fault) noexcept;

namespace detail {
template <typename Text>
decltype(auto) FaultText(const Text& text) {
    if constexpr (std::invocable<const Text&>)
        return text();
    else
        return std::string_view(text);
}
}  // namespace detail

// Answers whether the call ran to its end.
template <typename Object, typename Callback, typename Call>
bool Guarded(const Object& object, const Callback& callback, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        const std::exception_ptr fault = std::current_exception();
        try {
            ReportFault(detail::FaultText(object), detail::FaultText(callback), fault);
        } catch (...) {
            // Naming the object failed (out of memory): the fault still goes no further.
            ReportFault("an object", "a callback", fault);
        }
        return false;
    }
}

}  // namespace engine

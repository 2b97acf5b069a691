#include "platform/engine/BoundedJson.h"

#include <utility>

namespace engine {

BoundedJson::Parsed BoundedJson::Parse(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    Parsed parsed;
    std::string member;  // the top-level member being read
    // depth counts the containers around the event's value; a refused container's contents are
    // skipped by the parser without building them.
    const nlohmann::json::parser_callback_t guard = [&parsed, &member](int depth, Event event,
                                                                       nlohmann::json& value) {
        if (event == Event::key && depth == 1) member = value.get<std::string>();
        if ((event != Event::object_start && event != Event::array_start) || depth <= MAX_DEPTH) return true;
        parsed.tooDeepMembers.insert(member);
        parsed.tooDeep = true;
        return false;
    };
    try {
        parsed.value = nlohmann::json::parse(text, guard);
    } catch (const nlohmann::json::parse_error& error) {
        parsed.value = nlohmann::json(nlohmann::json::value_t::discarded);
        parsed.error = error.what();
    }
    // Members are named only inside a top-level object.
    if (!parsed.value.is_object()) parsed.tooDeepMembers.clear();
    return parsed;
}

}  // namespace engine

#include "platform/engine/records/BoundedJson.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

BoundedJson::Parsed BoundedJson::Parse(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    Parsed parsed;
    // keys[d]: the name being read in the container at depth d; an array's is ARRAY.
    static const std::string ARRAY(1, '\0');
    std::vector<std::string> keys;
    // depth counts the containers around the event's value; a refused container's contents are
    // skipped by the parser without building them.
    const nlohmann::json::parser_callback_t guard = [&parsed, &keys](int depth, Event event, nlohmann::json& value) {
        const auto level = static_cast<std::size_t>(depth);
        if (event == Event::key) {
            keys[level - 1] = value.get<std::string>();
            return true;
        }
        if (event != Event::object_start && event != Event::array_start) return true;
        keys.resize(level);
        keys.push_back(event == Event::array_start ? ARRAY : std::string());
        if (depth <= MAX_DEPTH) return true;
        // Only the outermost container left out is named; the ones inside it go with it.
        if (depth == MAX_DEPTH + 1) {
            const auto firstArray = std::find(keys.begin(), keys.begin() + depth, ARRAY);
            parsed.tooDeepPaths.emplace(keys.begin(), firstArray);
        }
        parsed.tooDeep = true;
        return false;
    };
    try {
        parsed.value = nlohmann::json::parse(text, guard);
    } catch (const nlohmann::json::exception& error) {  // a number too large for any type is out of range
        parsed.value = nlohmann::json(nlohmann::json::value_t::discarded);
        parsed.error = error.what();
    }
    return parsed;
}

}  // namespace engine

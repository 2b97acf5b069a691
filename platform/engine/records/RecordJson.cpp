/*
 * Backs the record overlay with its path tracking, warnings, text parsing and curve conversion.
 * Entering a member or element lengthens one shared path and returns its old length, which the
 * caller must hand back to Leave so that later warnings name the right field. Parsing finishes
 * before any overlay begins, so a failed text yields only an error.
 */
#include "platform/engine/records/RecordJson.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/records/BoundedJson.h"

namespace engine {
namespace {
// Scalars as they were written; containers by kind, since their text could be long.
std::string Describe(const nlohmann::json& json) {
    if (json.is_object()) return "an object";
    if (json.is_array()) return "an array";
    // Replacing invalid UTF-8 keeps dump from throwing while a warning is being built.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A curve's data as a record; the curve itself keeps its keys behind SetKeys, which sorts them.
struct CurveFields {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode;
    WrapMode postWrapMode;
    ZR_FIELDS(keys, preWrapMode, postWrapMode)

    explicit CurveFields(const AnimationCurve& curve)
        : keys(curve.keys()), preWrapMode(curve.preWrapMode()), postWrapMode(curve.postWrapMode()) {}
};
}  // namespace

void JsonOverlay::Warn(std::string_view problem) {
    std::string warning = m_path;
    // At the root the path is empty, and the warning is the problem alone.
    if (!warning.empty()) warning += ": ";
    warning += problem;
    m_warnings.push_back(std::move(warning));
}

void JsonOverlay::WrongKind(std::string_view expected, const nlohmann::json& found) {
    Warn("expected " + std::string(expected) + ", found " + Describe(found));
}

std::size_t JsonOverlay::EnterMember(std::string_view name) {
    const std::size_t mark = m_path.size();
    if (!m_path.empty()) m_path += '.';
    m_path += name;
    return mark;
}

// From "m_areas" (length 7), index 2 gives "m_areas[2]" and returns 7; cutting back to 7 restores
// the path.
std::size_t JsonOverlay::EnterElement(std::size_t index) {
    const std::size_t mark = m_path.size();
    m_path += '[';
    m_path += std::to_string(index);
    m_path += ']';
    return mark;
}

ParsedJson RecordJson::Parse(std::string_view text) {
    BoundedJson::Parsed parsed = BoundedJson::Parse(text);
    if (!parsed.error.empty()) return {nullptr, std::move(parsed.error)};
    // A value with containers left out is refused whole, since overlaying it would silently skip
    // those fields.
    if (parsed.tooDeep)
        return {nullptr, "the JSON nests deeper than " + std::to_string(BoundedJson::MAX_DEPTH) + " levels"};
    return {std::move(parsed.value), {}};
}

nlohmann::json JsonAdapter<AnimationCurve>::Write(const AnimationCurve& curve) {
    return RecordJson::Write(CurveFields(curve));
}

void JsonAdapter<AnimationCurve>::Overlay(AnimationCurve& curve, const nlohmann::json& json, JsonOverlay& overlay) {
    // Starts from the curve's present state, so members absent from the JSON or of the wrong kind
    // are set back unchanged.
    CurveFields fields(curve);
    overlay.Apply(fields, json);
    curve.SetKeys(std::move(fields.keys));
    curve.SetPreWrapMode(fields.preWrapMode);
    curve.SetPostWrapMode(fields.postWrapMode);
}

namespace detail {
double WithShortestText(float value) noexcept {
    // 9 significant digits, sign and exponent fit in 32 characters.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    // Parsing the float's digits as a double drops the widening error; if formatting fails, the
    // plainly widened value stands.
    if (written.ec == std::errc{}) std::from_chars(text, written.ptr, shortest);
    return shortest;
}
}  // namespace detail

}  // namespace engine

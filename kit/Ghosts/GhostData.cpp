/*
 * Writes a ghost as JSON text and reads it back. Writing builds the tree by hand from frames down
 * to metadata, in an ordered JSON type that keeps keys as inserted. Reading overlays the text on a
 * default ghost and returns it only when it passes without warnings and has a usable frame rate.
 */
#include "kit/Ghosts/GhostData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"

namespace ZRGameplay {
namespace {
using Json = nlohmann::ordered_json;

// Floats as their shortest text (0.1f is 0.1), as the engine's record writer gives them.
Json Number(float value) { return Json(engine::RecordJson::Write(value)); }

Json Xyz(const engine::Vector3& v) { return {{"x", Number(v.x)}, {"y", Number(v.y)}, {"z", Number(v.z)}}; }

Json Xyzw(const engine::Quaternion& q) {
    return {{"x", Number(q.x)}, {"y", Number(q.y)}, {"z", Number(q.z)}, {"w", Number(q.w)}};
}

Json ToJson(const GhostMetadata& entry) {
    return {{"key", entry.key},
            {"vector3Value", Xyz(entry.vector3Value)},
            {"integerValue", entry.integerValue},
            {"floatValue", Number(entry.floatValue)}};
}

Json ToJson(const GhostFrame& frame) {
    // Made as an array explicitly, since a default JSON value is null and a frame without metadata
    // would then be written as null instead of [].
    Json metadata = Json::array();
    for (const GhostMetadata& entry : frame.metadata) metadata.push_back(ToJson(entry));
    return {{"position", Xyz(frame.position)},
            {"rotation", Xyzw(frame.rotation)},
            {"events", frame.events},
            {"metadata", std::move(metadata)}};
}
}  // namespace

// NaN fails both tests, while infinity passes the comparison and is caught only by isfinite.
bool GhostData::HasFrameRate() const noexcept { return std::isfinite(m_frameRate) && m_frameRate > 0.0f; }

std::string GhostData::ToJsonText() const {
    Json frames = Json::array();
    for (const GhostFrame& frame : m_frames) frames.push_back(ToJson(frame));
    const Json ghost = {{"m_fileName", m_fileName},
                        {"m_recordingTime", Number(m_recordingTime)},
                        {"m_frameRate", Number(m_frameRate)},
                        {"m_frames", std::move(frames)}};
    // An indent of -1 puts everything on one line. The replace handler writes U+FFFD for invalid
    // UTF-8 in the file name, where the default handler would throw.
    return ghost.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<GhostData> GhostData::FromJsonText(std::string_view text, std::string& error) {
    GhostData ghost;
    engine::OverlayResult read = engine::RecordJson::Overlay(ghost, text);
    if (!read.ok) {
        error = read.error;
        return std::nullopt;
    }
    // A warning is refused as firmly as an error, so a partly understood ghost is never returned;
    // only the first one is reported.
    if (!read.warnings.empty()) {
        error = read.warnings.front();
        return std::nullopt;
    }
    if (!ghost.HasFrameRate()) {
        error = "the frame rate " + std::to_string(ghost.m_frameRate) + " is not above 0";
        return std::nullopt;
    }
    return ghost;
}

}  // namespace ZRGameplay

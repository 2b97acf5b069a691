#pragma once
// A recorded ghost: the path of a driven object as frames at a fixed rate from the start, each
// with the events (bit b: event b) and metadata recorded since the frame before, and its file
// form. A ghost file holds the UTF-8 JSON text of one GhostData object and nothing else, with
// its keys in this order:
//   {"m_fileName":"Track_l3_g0","m_recordingTime":12.5,"m_frameRate":30.0,"m_frames":[
//     {"position":{"x":1.0,"y":0.0,"z":2.5},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},
//      "events":5,"metadata":[{"key":1,"vector3Value":{"x":0.0,"y":0.0,"z":0.0},
//      "integerValue":0,"floatValue":0.5}]}]}
// Every frame has its metadata array, empty when nothing was recorded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

// A keyed value recorded with a frame; the value sits in its own slot, the others are zero.
struct GhostMetadata {
    int key = 0;
    engine::Vector3 vector3Value{0.0f};
    int integerValue = 0;
    float floatValue = 0.0f;

    friend bool operator==(const GhostMetadata&, const GhostMetadata&) = default;
    ZR_FIELDS(key, vector3Value, integerValue, floatValue)
};

struct GhostFrame {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int events = 0;
    std::vector<GhostMetadata> metadata;

    friend bool operator==(const GhostFrame&, const GhostFrame&) = default;
    ZR_FIELDS(position, rotation, events, metadata)
};

struct GhostData {
    std::string m_fileName;
    float m_recordingTime = 0.0f;  // seconds
    float m_frameRate = 0.0f;      // frames per second
    std::vector<GhostFrame> m_frames;

    // A frame rate that is not a finite number above 0 places no frame in time.
    [[nodiscard]] bool HasFrameRate() const noexcept;

    [[nodiscard]] std::string ToJsonText() const;
    // The ghost in a file's text; nothing, with the reason in `error`, for text that is no ghost
    // JSON (a member of the wrong kind included) or a ghost without a frame rate.
    [[nodiscard]] static std::optional<GhostData> FromJsonText(std::string_view text, std::string& error);

    friend bool operator==(const GhostData&, const GhostData&) = default;
    ZR_FIELDS(m_fileName, m_recordingTime, m_frameRate, m_frames)
};

}  // namespace ZRGameplay

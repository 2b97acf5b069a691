// Fuzz target of the record overlay from JSON texts (settings assets, remote values, holders of
// stored lists and dictionaries): no text may crash, leak or overflow the stack, and a record that
// was overlaid must be written as a text that overlays cleanly, after which writing is stable.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzRequire.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/RecordJson.h"

namespace {

enum class Lane : std::uint8_t { Left, Right };

struct Area {
    std::string m_name = "area";
    float m_speed = 5.0f;
    std::int64_t m_stamp = 0;
    ZR_FIELDS(m_name, m_speed, m_stamp)
};

// One field of every kind the adapters know.
struct Record {
    bool m_on = true;
    int m_count = 1;
    std::uint8_t m_level = 3;
    double m_length = 2.5;
    Lane m_lane = Lane::Right;
    engine::Vector3 m_position{1.0f, 2.0f, 3.0f};
    engine::Vector2Int m_cell{4, 5};
    engine::Quaternion m_turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_tint;
    engine::AnimationCurve m_curve;
    Area m_main;
    std::vector<Area> m_areas;
    std::vector<std::string> m_names;
    std::map<std::string, int> m_limits;
    ZR_FIELDS(m_on, m_count, m_level, m_length, m_lane, m_position, m_cell, m_turn, m_tint, m_curve, m_main, m_areas,
              m_names, m_limits)
};

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "RecordOverlayFuzz", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Record record;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!engine::RecordJson::Overlay(record, text).ok) return 0;
    const std::string written = engine::RecordJson::ToText(record);
    Record copy;
    const engine::OverlayResult again = engine::RecordJson::Overlay(copy, written);
    Require(again.ok, "a written record does not parse");
    // A value the text cannot carry (an infinite float is written as null) warns once and then settles.
    if (again.warnings.empty()) Require(engine::RecordJson::ToText(copy) == written, "writing is not stable");
    return 0;
}

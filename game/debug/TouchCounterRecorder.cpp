#include "game/debug/TouchCounterRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Encoding/Base64.h"

namespace {

constexpr int OUTSIDE = -1;

// The cell along one axis of a position measured from that axis' start, OUTSIDE beyond the grid
// (a position that is not a number included, which no cell index could hold).
[[nodiscard]] int Cell(float position, int cells, int screenSize) {
    const float cell = std::floor(position * static_cast<float>(cells) / static_cast<float>(screenSize));
    return cell >= 0.0f && cell < static_cast<float>(cells) ? static_cast<int>(cell) : OUTSIDE;
}

}  // namespace

void TouchCounterRecorder::SetRecordGridSize(engine::Vector2Int size) {
    if (size.x < 1 || size.y < 1)
        ZRCore::Debugging::Debugger::Warning(
            fmt::format("TouchCounterRecorder: a grid of {} x {} cells has at least one cell a side", size.x, size.y),
            SharedSystems::DEBUG_UTILS, this);
    m_recordGridSize = {std::max(size.x, 1), std::max(size.y, 1)};
}

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    ResetHeatMap();
}

void TouchCounterRecorder::ResetHeatMap() {
    m_gridCounterData.assign(
        static_cast<std::size_t>(m_recordGridSize.x) * static_cast<std::size_t>(m_recordGridSize.y), 0);
    m_startedHeatMap = true;
    RefreshBase64();
}

void TouchCounterRecorder::Update() {
    if (!m_startedHeatMap || m_isHTML || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 press = engine::Input::mousePosition();
    const int height = engine::Screen::height();
    Count(Cell(press.x, m_recordGridSize.x, engine::Screen::width()),
          Cell(static_cast<float>(height) - press.y, m_recordGridSize.y, height));
    RefreshBase64();
}

void TouchCounterRecorder::UpdateCounter(float x, float y) {
    if (!m_startedHeatMap) return;
    Count(Cell(x, m_recordGridSize.x, engine::Screen::width()), Cell(y, m_recordGridSize.y, engine::Screen::height()));
    RefreshBase64();
}

const std::string& TouchCounterRecorder::GetBase64() {
    RefreshBase64();
    return m_base64;
}

void TouchCounterRecorder::Count(int column, int row) {
    // The page's cells are refused outside the grid as the pointer's are: an index beyond it would
    // write past the counters.
    if (column == OUTSIDE || row == OUTSIDE) return;
    const auto cell =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(m_recordGridSize.x) + static_cast<std::size_t>(column);
    // The grid may have been resized since the counters were made.
    if (cell >= m_gridCounterData.size()) return;
    ++m_gridCounterData[cell];  // a byte: 255 wraps to 0
}

void TouchCounterRecorder::RefreshBase64() { m_base64 = ZRCore::Utils::Base64::Encode(m_gridCounterData); }

#pragma once
// A touch heat map: the screen is divided into a grid of cells, row 0 at the top, and each press
// of the primary pointer adds one to the byte counter of the cell under it (255 wraps to 0). The
// counters are kept as one byte per cell, row after row, and offered as their Base64 text. When
// the game runs inside a web page, the page feeds the presses itself through UpdateCounter, with
// y measured from the top. A press outside the grid is not counted on either path. Main thread
// only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

class TouchCounterRecorder : public engine::MonoBehaviour {
public:
    // Columns and rows; each is at least 1 (a smaller one is logged and raised to 1).
    void SetRecordGridSize(engine::Vector2Int size);
    [[nodiscard]] engine::Vector2Int RecordGridSize() const noexcept { return m_recordGridSize; }

    // Fresh zeroed counters; then counts pointer presses, or, in HTML mode, only what the page feeds.
    void StartHeatMap(bool isHTML);
    // Fresh zeroed counters, and recording (again).
    void ResetHeatMap();
    void StopHeatMap() noexcept { m_startedHeatMap = false; }
    [[nodiscard]] bool IsStarted() const noexcept { return m_startedHeatMap; }

    // A press from the embedding page, in screen pixels with y from the top.
    void UpdateCounter(float x, float y);
    [[nodiscard]] const std::string& GetBase64();
    [[nodiscard]] const std::vector<std::uint8_t>& Counters() const noexcept { return m_gridCounterData; }

protected:
    void Update() override;

private:
    // Refuses a cell outside the grid.
    void Count(int column, int row);
    void RefreshBase64();

    engine::Vector2Int m_recordGridSize{1, 1};
    std::string m_base64;
    std::vector<std::uint8_t> m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};

// The touch heat map: presses counted per cell, row 0 at the top, as the Base64 of the byte grid;
// a counter wraps after 255; presses outside the grid are refused on both paths.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/debug/TouchCounterRecorder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int WIDTH = 100;
constexpr int HEIGHT = 200;
constexpr const char* EMPTY_GRID = "AAAAAA==";  // four zero bytes

class TouchCounterRecorderTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(WIDTH, HEIGHT);
        m_recorder = engine::GameObject::Create("HeatMap")->AddComponent<TouchCounterRecorder>();
        m_recorder->SetRecordGridSize({2, 2});
    }

    // A pointer press, y from the bottom as the pointer reports it.
    static void Tap(float x, float y) {
        engine::Input::PressFinger(0, {x, y});
        RunFrames(1);
        engine::Input::ReleaseFinger(0);
        RunFrames(2);
    }

    TouchCounterRecorder* m_recorder = nullptr;
};

TEST_F(TouchCounterRecorderTest, PointerPressesCountTheCellUnderThemRowZeroAtTheTop) {
    m_recorder->StartHeatMap(false);
    EXPECT_EQ(m_recorder->GetBase64(), EMPTY_GRID);
    Tap(10.0f, 190.0f);  // top left
    Tap(60.0f, 10.0f);   // bottom right
    EXPECT_EQ(m_recorder->GetBase64(), "AQAAAQ==");
    Tap(60.0f, 190.0f);  // top right, twice
    Tap(60.0f, 190.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "AQIAAQ==");

    m_recorder->StopHeatMap();
    Tap(10.0f, 190.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "AQIAAQ==");
    m_recorder->ResetHeatMap();
    EXPECT_EQ(m_recorder->GetBase64(), EMPTY_GRID);
    Tap(10.0f, 190.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "AQAAAA==");
}

TEST_F(TouchCounterRecorderTest, ThePagesPressesCountWithYFromTheTopAndPointerPressesAreLeftToIt) {
    m_recorder->StartHeatMap(true);
    m_recorder->UpdateCounter(60.0f, 10.0f);  // top right
    EXPECT_EQ(m_recorder->GetBase64(), "AAEAAA==");
    Tap(10.0f, 190.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "AAEAAA==");
}

TEST_F(TouchCounterRecorderTest, ACounterWrapsAfter255) {
    m_recorder->StartHeatMap(true);
    for (int i = 0; i < 255; ++i) m_recorder->UpdateCounter(10.0f, 10.0f);
    EXPECT_EQ(m_recorder->Counters()[0], 255);
    EXPECT_EQ(m_recorder->GetBase64(), "/wAAAA==");
    m_recorder->UpdateCounter(10.0f, 10.0f);
    EXPECT_EQ(m_recorder->GetBase64(), EMPTY_GRID);
}

TEST_F(TouchCounterRecorderTest, PressesOutsideTheGridAreRefused) {
    m_recorder->StartHeatMap(false);
    Tap(static_cast<float>(WIDTH), 190.0f);  // the right edge
    Tap(10.0f, 0.0f);                        // the bottom edge
    EXPECT_EQ(m_recorder->GetBase64(), EMPTY_GRID);

    m_recorder->StartHeatMap(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pagePresses[][2] = {
        {-1.0f, 10.0f}, {10.0f, -1.0f}, {static_cast<float>(WIDTH), 10.0f}, {10.0f, static_cast<float>(HEIGHT)},
        {1e30f, 10.0f}, {nan, 10.0f}};
    for (const auto& press : pagePresses) m_recorder->UpdateCounter(press[0], press[1]);
    EXPECT_EQ(m_recorder->GetBase64(), EMPTY_GRID);
}

TEST_F(TouchCounterRecorderTest, NothingIsCountedBeforeTheHeatMapStarts) {
    m_recorder->UpdateCounter(10.0f, 10.0f);
    Tap(10.0f, 190.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "");
}

TEST_F(TouchCounterRecorderTest, AGridSideBelowOneCellIsRaisedToOne) {
    m_recorder->SetRecordGridSize({0, -3});
    EXPECT_EQ(m_recorder->RecordGridSize(), engine::Vector2Int(1, 1));
    m_recorder->StartHeatMap(true);
    m_recorder->UpdateCounter(99.0f, 199.0f);
    EXPECT_EQ(m_recorder->GetBase64(), "AQ==");
}

}  // namespace

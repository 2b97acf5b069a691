// Paint states: undo, the package-wide undo, the game's way of clearing, the state limit, and the
// strokes a screen painter lays.

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/render/Renderer.h"
#include "platform/vendors/paint/PaintableTexture.h"
#include "platform/vendors/paint/ScreenPainter.h"
#include "tests/support/EngineTest.h"

namespace vendors::paint {
namespace {

using engine::Vector2;

class PaintableTextureTest : public zrtest::EngineTest {
protected:
    // The component belongs to its game object, so the tests hold a plain pointer and do not
    // delete it.
    static PaintableTexture* NewTexture(const char* name = "licence") {
        return engine::GameObject::Create(name)->AddComponent<PaintableTexture>();
    }

    // A stroke of its own id at one point.
    static void PaintStroke(PaintableTexture& texture, int id) { texture.Paint(id, Vector2(id, id)); }

    // PaintStroke gives every stroke its own id, so the list of ids tells exactly which strokes
    // are left and in what order.
    static std::vector<int> StrokeIds(const PaintableTexture& texture) {
        std::vector<int> ids;
        for (const Stroke& stroke : texture.strokes()) ids.push_back(stroke.id);
        return ids;
    }
};

// Undo restores the newest stored state and removes it. Here the states are blank and {1}: the
// first undo drops stroke 2 and leaves one state, and the blank one is reached by a later undo.
TEST_F(PaintableTextureTest, UndoTakesBackWhatWasPaintedSinceTheLastStoredState) {
    PaintableTexture* texture = NewTexture();
    texture->StoreState();  // blank
    PaintStroke(*texture, 1);
    texture->StoreState();  // a stroke that stays
    PaintStroke(*texture, 2);

    texture->Undo();
    EXPECT_EQ(StrokeIds(*texture), std::vector<int>{1});
    EXPECT_EQ(texture->storedStateCount(), 1);

    texture->StoreState();
    texture->Undo();  // right after a store: uses the state up, changes nothing
    EXPECT_EQ(StrokeIds(*texture), std::vector<int>{1});
    texture->Undo();
    EXPECT_TRUE(texture->strokes().empty());
    texture->Undo();  // nothing stored: nothing happens
    EXPECT_TRUE(texture->strokes().empty());
    EXPECT_EQ(texture->storedStateCount(), 0);
}

TEST_F(PaintableTextureTest, UndoAllTakesEveryTextureBackToItsOldestStateAndForgetsThem) {
    PaintableTexture* licence = NewTexture("licence");
    PaintableTexture* hidden = NewTexture("hidden");
    // Each texture ends with strokes 1, 2 and 3 and the states {1} and {1, 2}. UndoAll goes
    // straight to {1}; stroke 1 stays because it was painted before the first store.
    for (PaintableTexture* texture : {licence, hidden}) {
        PaintStroke(*texture, 1);
        texture->StoreState();
        PaintStroke(*texture, 2);
        texture->StoreState();
        PaintStroke(*texture, 3);
    }
    // An inactive object must be reached as well, or its texture would keep its strokes and
    // states.
    hidden->gameObject()->SetActive(false);

    PaintableTexture::UndoAll();
    for (PaintableTexture* texture : {licence, hidden}) {
        EXPECT_EQ(StrokeIds(*texture), std::vector<int>{1});
        EXPECT_EQ(texture->storedStateCount(), 0);
    }
}

TEST_F(PaintableTextureTest, ClearingTheGamesWayLeavesABlankTextureWithOneState) {
    PaintableTexture* texture = NewTexture();
    texture->StoreState();
    for (int id = 1; id <= 3; ++id) {
        PaintStroke(*texture, id);
        texture->StoreState();
    }
    // Undo one more time than states are stored, forget them, store the blank texture.
    for (int undo = texture->storedStateCount() + 1; undo > 0; --undo) texture->Undo();
    texture->ClearStates();
    texture->StoreState();
    EXPECT_TRUE(texture->strokes().empty());
    EXPECT_EQ(texture->storedStateCount(), 1);
}

TEST_F(PaintableTextureTest, AtTheStateLimitStoringDropsTheOldestState) {
    PaintableTexture* texture = NewTexture();
    texture->SetStateLimit(3);
    // Five stores at a limit of 3 leave the states with 3, 4 and 5 strokes.
    for (int id = 1; id <= 5; ++id) {
        PaintStroke(*texture, id);
        texture->StoreState();
    }
    EXPECT_EQ(texture->storedStateCount(), 3);

    std::vector<std::size_t> restored;
    // Ends because every undo uses up one state. The newest comes back first, so the stroke counts
    // fall.
    while (texture->storedStateCount() > 0) {
        texture->Undo();
        restored.push_back(texture->strokes().size());
    }
    EXPECT_EQ(restored, (std::vector<std::size_t>{5, 4, 3}));  // the states of 1 and 2 strokes are gone

    for (int store = 0; store < 3; ++store) texture->StoreState();
    // Lowering the limit trims the states already stored, from 3 to 2, without waiting for the
    // next store. The limit of 0 after it is refused and leaves 2 in force.
    texture->SetStateLimit(2);
    EXPECT_EQ(texture->storedStateCount(), 2);
    texture->SetStateLimit(0);
    EXPECT_EQ(texture->stateLimit(), 2);
    EXPECT_TRUE(m_log.Contains("the state limit must be at least 1"));
}

TEST_F(PaintableTextureTest, AnEnabledPainterLaysOneStrokePerPressOnTexturesThatShow) {
    // Has no renderer at all and is still painted on; what keeps strokes off the other texture is
    // its disabled renderer.
    PaintableTexture* licence = NewTexture("licence");
    PaintableTexture* hiddenSurface = NewTexture("hidden surface");
    hiddenSurface->gameObject()->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    // No texture is handed to the painter, so it has to find the ones to paint by itself.
    auto* painter = engine::GameObject::Create("painter")->AddComponent<ScreenPainter>();

    const Vector2 from{100.0f, 100.0f};
    const Vector2 to{140.0f, 120.0f};
    engine::Input::PressFinger(0, from);
    RunFrames(2);  // held still: one point
    // A moved finger extends the current stroke by one point, so the press gives one stroke with
    // two points.
    engine::Input::MoveFinger(0, to);
    RunFrames(1);
    engine::Input::ReleaseFinger(0);
    RunFrames(2);

    // An ASSERT, because the next line indexes the first stroke.
    ASSERT_EQ(licence->strokes().size(), 1u);
    EXPECT_EQ(licence->strokes()[0].points, (std::vector<Vector2>{from, to}));
    EXPECT_TRUE(hiddenSurface->strokes().empty());

    // After a release, pressing at the same place starts a second stroke and does not continue the
    // first.
    engine::Input::PressFinger(0, from);
    RunFrames(1);
    EXPECT_EQ(licence->strokes().size(), 2u);

    // Switched off in the middle of a press: the stroke begun stays, with its one point, and the
    // move adds nothing to it.
    painter->SetEnabled(false);
    engine::Input::MoveFinger(0, to);
    RunFrames(1);
    EXPECT_EQ(licence->strokes().back().points.size(), 1u);
}

}  // namespace
}  // namespace vendors::paint

/*
 * Checks that the wrapper forwards text, colour and font to a UI text component, and what it does
 * when that component is missing, of another kind or destroyed. The fixture puts a Text and the
 * wrapper on one game object but does not connect them; a test does that with SetTextComponent.
 * The alpha tests reuse the fixture for its Text and call TextExtensions directly, without the
 * wrapper.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Localisation/TextExtensions.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRLocalisation::Localisation {
namespace {

class UITextWrapperTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::GameObject* label = engine::GameObject::Create("Label");
        m_text = label->AddComponent<engine::ui::Text>();
        m_wrapper = label->AddComponent<UITextWrapper>();
    }

    zrtest::SdkLogCapture m_sdkLog;
    // Non-owning pointers: the components belong to the "Label" game object.
    engine::ui::Text* m_text = nullptr;
    UITextWrapper* m_wrapper = nullptr;
};

TEST_F(UITextWrapperTest, PassesTextColourAndFontThroughToTheUIText) {
    m_wrapper->SetTextComponent(m_text);
    const engine::Color orange{1.0f, 0.5f, 0.0f, 0.75f};

    m_wrapper->SetText("Accept");
    m_wrapper->SetColor(orange);
    m_wrapper->SetFont("Headline");

    EXPECT_EQ(m_wrapper->GetTextComponent(), m_text);
    // Reads the Text itself as well as the wrapper, so a wrapper that merely remembered the value
    // would not pass.
    EXPECT_EQ(m_text->text(), "Accept");
    EXPECT_EQ(m_wrapper->GetText(), "Accept");
    EXPECT_EQ(m_wrapper->GetColor(), orange);
    EXPECT_EQ(m_wrapper->GetFont(), "Headline");
}

TEST_F(UITextWrapperTest, AComponentOfAnotherKindClearsTheComponent) {
    m_wrapper->SetTextComponent(m_text);
    auto* image = m_text->gameObject()->AddComponent<engine::ui::Image>();

    // Passing a component that is not a text drops the earlier one instead of keeping it. The next
    // SetText therefore reaches nothing, and m_text stays empty.
    m_wrapper->SetTextComponent(image);
    m_wrapper->SetText("lost");

    EXPECT_EQ(m_wrapper->GetTextComponent(), nullptr);
    EXPECT_EQ(m_wrapper->GetText(), "");
    EXPECT_EQ(m_text->text(), "");
    EXPECT_TRUE(m_sdkLog.Contains("UITextWrapper.SetText() - no text component"));
}

TEST_F(UITextWrapperTest, ADestroyedComponentIsNoLongerReached) {
    m_wrapper->SetTextComponent(m_text);
    // The destruction takes effect at once, so m_text dangles from here on and must not be used.
    // The wrapper has to notice by itself, as nobody calls SetTextComponent again.
    engine::Object::DestroyImmediate(m_text);

    EXPECT_EQ(m_wrapper->GetTextComponent(), nullptr);
    EXPECT_EQ(m_wrapper->GetText(), "");
}

struct AlphaCase {
    float alpha;
    float expected;
};

void PrintTo(const AlphaCase& alphaCase, std::ostream* out) { *out << alphaCase.alpha; }

class TextAlphaTest : public UITextWrapperTest, public testing::WithParamInterface<AlphaCase> {};

TEST_P(TextAlphaTest, KeepsTheColourAndCapsTheAlphaAtOne) {
    // Three different colour channels and an alpha unlike any expected one show both a swapped
    // channel and a call that changes nothing.
    m_text->SetColor({0.2f, 0.4f, 0.6f, 0.5f});

    TextExtensions::SetTextAlpha(*m_text, GetParam().alpha);

    EXPECT_EQ(m_text->color(), (engine::Color{0.2f, 0.4f, 0.6f, GetParam().expected}));
}

// Only the upper end is limited: 1.5 becomes 1, 0.25 stays, and -0.5 passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Alphas, TextAlphaTest,
                         testing::Values(AlphaCase{1.5f, 1.0f}, AlphaCase{0.25f, 0.25f}, AlphaCase{-0.5f, -0.5f}));

}  // namespace
}  // namespace ZRLocalisation::Localisation

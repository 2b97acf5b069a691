// The typewriter at one step a frame: what each step adds, one-letter tagged spans with and
// without rich text, the talk sound on every second step, and the callbacks of finished and
// interrupted messages.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "kit/Widgets/TextWriter.h"
#include "tests/kit/Widgets/KitAudioFixture.h"

namespace {

using ZRGameplay::TextWriter;

class TextWriterTest : public zrtest::KitAudioFixture {
protected:
    void SetUp() override {
        KitAudioFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Writer");
        m_text = object->AddComponent<engine::ui::Text>();
        // Stands in the text before the writer is added, so a test can see that adding the writer
        // empties it.
        m_text->SetText("placeholder");
        m_writer = object->AddComponent<TextWriter>();
    }

    struct Typed {
        std::vector<std::string> steps;  // the text after each step
        std::vector<bool> talked;        // whether each step played the talk clip
        // Stays at -1 if the callback never runs.
        int callbackAfterFrames = -1;    // frames after the last step
    };

    // Types the message, one step a frame, and a few frames more. Frame 0 is the one SetText is
    // called in; RunFrames in round i runs frame i + 1.
    Typed Type(const std::string& message) {
        Typed typed;
        int frame = 0;
        int lastStepFrame = 0;
        // The first letter is typed inside this call, so round 0 of the loop already finds a step.
        // The callback refers to locals of this function, so the message has to finish before Type
        // returns.
        m_writer->SetText(message, TextWriter::DEFAULT_TYPE_SPEED,
                          [&] { typed.callbackAfterFrames = frame + 1 - lastStepFrame; });
        // A step adds at least one byte, so there are never more steps than bytes. The 3 extra
        // rounds leave room for the wait after the last step.
        for (; frame < static_cast<int>(message.size()) + 3; ++frame) {
            // A step is recognised by a changed text. The first round always records, whatever the
            // text was before.
            if (typed.steps.empty() || typed.steps.back() != m_text->text()) {
                typed.steps.push_back(m_text->text());
                // The clip stays set on the source after it has started, so the clip alone would
                // count silent steps too. A play position of 0 shows that it started in this very
                // frame.
                typed.talked.push_back(SfxSource().clip() == Sounds().Talk.audioClip.Get() &&
                                       SfxSource().time() == 0.0f);
                lastStepFrame = frame;
            }
            RunFrames(1);
        }
        return typed;
    }

    engine::ui::Text* m_text = nullptr;
    TextWriter* m_writer = nullptr;
};

TEST_F(TextWriterTest, TypesALetterAStepAndAOneLetterTaggedSpanInOne) {
    struct Case {
        std::string name;
        std::string message;
        std::vector<std::string> steps;
    };
    // The last message is written as two literals because a hex escape takes in every hex digit
    // that follows, and the letter b is one: joined, it would become part of the \xB1 escape.
    const std::vector<Case> cases = {
        {"a bold word in one step", "Hi <b>you</b>!", {"H", "Hi", "Hi ", "Hi <b>you</b>", "Hi <b>you</b>!"}},
        {"a longer tag letter by letter", "<br>x", {"<", "<b", "<br", "<br>", "<br>x"}},
        {"an unclosed tag letter by letter", "<i>a", {"<", "<i", "<i>", "<i>a"}},
        {"a closing sequence too near the end does not count",
         "<b>a</b",
         {"<", "<b", "<b>", "<b>a", "<b>a<", "<b>a</", "<b>a</b"}},
        {"a character of several bytes in one step",
         "a\xC3\xB1"
         "b",
         {"a", "a\xC3\xB1",
          "a\xC3\xB1"
          "b"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Typed typed = Type(each.message);
        EXPECT_EQ(typed.steps, each.steps);
        // For the bold word the fifth and last step is seen in round 4 and the callback runs in
        // that round's RunFrames, which is frame 5, so 4 + 1 - 4 gives 1.
        EXPECT_EQ(typed.callbackAfterFrames, 1) << "after the last step's wait";
    }
}

TEST_F(TextWriterTest, WithoutRichTextATaggedSpanIsTypedLetterByLetter) {
    m_text->SetSupportRichText(false);
    // Nine characters make nine steps here. With rich text the span from <b> to </b> would arrive
    // in one step, leaving two.
    const Typed typed = Type("i<b>u</b>");
    EXPECT_EQ(typed.steps, (std::vector<std::string>{"i", "i<", "i<b", "i<b>", "i<b>u", "i<b>u<", "i<b>u</", "i<b>u</b",
                                                     "i<b>u</b>"}));
}

TEST_F(TextWriterTest, TalksOnEverySecondStep) {
    struct Case {
        bool sound;
        std::vector<bool> talked;
    };
    for (const Case& each :
         {Case{true, {true, false, true, false, true}}, Case{false, {false, true, false, true, false}}}) {
        SCOPED_TRACE(each.sound);
        // The flag does not mute the writer. It decides whether the first step talks, and the
        // steps alternate from there, so it has to be set before Type, whose SetText already takes
        // that step.
        m_writer->SetSound(each.sound);
        EXPECT_EQ(Type("abcde").talked, each.talked);
    }
}

TEST_F(TextWriterTest, StartsEmptyAndCallsBackAtOnceForAnEmptyMessage) {
    EXPECT_EQ(m_text->text(), "");
    int calls = 0;
    m_writer->SetText("", TextWriter::DEFAULT_TYPE_SPEED, [&calls] { ++calls; });
    // No frame has run, so the callback comes from inside SetText.
    EXPECT_EQ(calls, 1);
}

TEST_F(TextWriterTest, AnInterruptedMessageNeverCallsBack) {
    int calls = 0;
    m_writer->SetText("first", TextWriter::DEFAULT_TYPE_SPEED, [&calls] { ++calls; });
    RunFrames(2);
    // Both messages share one counter, so a late callback from either would show. The first was at
    // its third letter when it was replaced.
    m_writer->SetText("second", TextWriter::DEFAULT_TYPE_SPEED, [&calls] { ++calls; });
    EXPECT_EQ(m_text->text(), "s");
    RunFrames(1);
    m_writer->FinishMessage();
    EXPECT_EQ(m_text->text(), "second");
    // Ten frames are more than either message had left to type, so a writer that went on after
    // FinishMessage would have changed the text or called back by now.
    RunFrames(10);
    EXPECT_EQ(m_text->text(), "second");
    EXPECT_EQ(calls, 0);
    m_writer->ClearMessage();
    EXPECT_EQ(m_text->text(), "");
}

}  // namespace

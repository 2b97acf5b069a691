// The consent SDK stand-in: the information update as the host chose it, the form on screen
// answered by the player's buttons or by the host, its dismissal off the main thread, and the
// calls recorded in order.

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/Inspector.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"
#include "tests/support/EngineTest.h"

namespace vendors::consent {
namespace {

class ConsentFormTest : public zrtest::EngineTest {
protected:
    // A form loaded and shown; the dismissal is noted with the thread it came on.
    void ShowLoadedForm() {
        ConsentForm::Load([this](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
            ASSERT_FALSE(error);
            m_form = std::move(form);
        });
        RunFrames(2);
        ASSERT_NE(m_form, nullptr);
        m_form->Show([this](std::optional<FormError> error) {
            m_dismissals.push_back(error);
            m_dismissalThread = std::this_thread::get_id();
        });
    }
    [[nodiscard]] static std::optional<std::string> PurposeConsents() {
        return DefaultSharedPreferences::GetString(ConsentForm::PURPOSE_CONSENTS_KEY);
    }

    std::shared_ptr<ConsentForm> m_form;
    std::vector<std::optional<FormError>> m_dismissals;
    std::thread::id m_dismissalThread;
};

TEST_F(ConsentFormTest, TheUpdateAnswersWhatTheHostChoseWhenItWasAskedAFrameLater) {
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    ConsentInformation::SetConsentRequired(true);
    std::vector<std::optional<FormError>> answers;
    ConsentInformation::Update({.tagForUnderAgeOfConsent = true},
                               [&answers](std::optional<FormError> error) { answers.push_back(error); });
    ConsentInformation::SetConsentRequired(false);  // too late for the update already asked
    EXPECT_TRUE(answers.empty());

    RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());
    EXPECT_TRUE(ConsentInformation::LastRequestParameters()->tagForUnderAgeOfConsent);

    const FormError offline{2, "Network error"};
    ConsentInformation::SetUpdateError(offline);
    ConsentInformation::Update({}, [&answers](std::optional<FormError> error) { answers.push_back(error); });
    RunFrames(2);
    EXPECT_EQ(answers.back(), offline);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);  // a failed update changes nothing
}

TEST_F(ConsentFormTest, ThePlayersButtonsLeaveThePurposeStringAndTheDismissalComesOffTheMainThread) {
    struct Case {
        const char* button;
        std::string_view purposeConsents;
    };
    for (const Case& pressed : {Case{"Consent", ConsentForm::ALL_PURPOSES_CONSENTED},
                                Case{"Do not consent", ConsentForm::NO_PURPOSE_CONSENTED}}) {
        SCOPED_TRACE(pressed.button);
        m_dismissals.clear();
        ShowLoadedForm();
        ASSERT_TRUE(ConsentForm::IsShowing());
        EXPECT_TRUE(m_dismissals.empty());

        ASSERT_TRUE(engine::ui::Inspector::Click(pressed.button));
        EXPECT_FALSE(ConsentForm::IsShowing());
        ASSERT_EQ(m_dismissals.size(), 1u);
        EXPECT_FALSE(m_dismissals[0]);
        EXPECT_NE(m_dismissalThread, std::this_thread::get_id());
        EXPECT_EQ(PurposeConsents(), std::string(pressed.purposeConsents));
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
        RunFrames(1);
        EXPECT_TRUE(engine::ui::Inspector::Buttons().empty());  // the form's canvas has gone
    }
}

TEST_F(ConsentFormTest, AFailedDismissalLeavesNoAnswerAndAFormShowsOnlyOnce) {
    ShowLoadedForm();
    const FormError failure{3, "The form could not be shown"};
    EXPECT_TRUE(ConsentForm::FailShownForm(failure));
    ASSERT_EQ(m_dismissals.size(), 1u);
    EXPECT_EQ(m_dismissals[0], failure);
    EXPECT_FALSE(PurposeConsents());
    EXPECT_FALSE(ConsentForm::AnswerShownForm("1111111111"));  // nothing on screen any more

    m_form->Show([](std::optional<FormError>) { FAIL() << "a used form showed again"; });
    EXPECT_FALSE(ConsentForm::IsShowing());
    EXPECT_EQ(ConsentInformation::Calls(),
              (std::vector<ConsentCall>{ConsentCall::LoadForm, ConsentCall::ShowForm, ConsentCall::ShowForm}));
}

TEST_F(ConsentFormTest, ALoadErrorArrivesInsteadOfAForm) {
    const FormError failure{1, "No form configured"};
    ConsentForm::SetLoadError(failure);
    std::optional<FormError> error;
    bool formGiven = true;
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> form, std::optional<FormError> loadError) {
        formGiven = form != nullptr;
        error = loadError;
    });
    RunFrames(2);
    EXPECT_FALSE(formGiven);
    EXPECT_EQ(error, failure);
}

}  // namespace
}  // namespace vendors::consent

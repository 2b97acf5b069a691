// The consent SDK stand-in: the information update as the host chose it, the form on screen
// answered by the player's buttons or by the host, its dismissal off the main thread, and the
// calls recorded in order; the device profile deciding where consent is required, and the answer
// kept with the install for the next run.

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors::consent {
namespace {

class ConsentFormTest : public zrtest::EngineTest {
protected:
    // A form loaded and shown; the dismissal is noted with the thread it came on.
    void ShowLoadedForm() {
        // A failed ASSERT in this callback leaves only the callback, so the form is checked again
        // after the frames have run.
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
    // Empty when no answer has been stored, which differs from a stored refusal.
    [[nodiscard]] static std::optional<std::string> PurposeConsents() {
        return DefaultSharedPreferences::GetString(ConsentForm::PURPOSE_CONSENTS_KEY);
    }

    std::shared_ptr<ConsentForm> m_form;
    std::vector<std::optional<FormError>> m_dismissals;
    // Written on the dismissing thread and read by the test straight after the click, which relies
    // on the callback having finished by then.
    std::thread::id m_dismissalThread;
};

TEST_F(ConsentFormTest, TheUpdateAnswersWhatTheHostChoseWhenItWasAskedAFrameLater) {
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    ConsentInformation::SetConsentRequired(true);
    std::vector<std::optional<FormError>> answers;
    ConsentInformation::Update({.tagForUnderAgeOfConsent = true},
                               [&answers](std::optional<FormError> error) { answers.push_back(error); });
    ConsentInformation::SetConsentRequired(false);  // too late for the update already asked
    // The callback is never run from inside Update, even though the outcome is already settled.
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
    // The host's error reaches the callback unchanged, and the status stays as the earlier
    // successful update left it.
    EXPECT_EQ(answers.back(), offline);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);  // a failed update changes nothing
}

TEST_F(ConsentFormTest, FollowingTheDeviceProfileTheFormIsRequiredWhereTheConsentLawApplies) {
    ConsentInformation::FollowDeviceProfile();
    // Covers a lower-case code, a country outside the European Union where the law still applies,
    // and an unknown region, which counts as not required. Each expected status is the opposite of
    // the one before, so a status left over from the previous round would fail.
    for (const auto& [region, status] : {std::pair{"fr", ConsentStatus::Required},
                                         std::pair{"US", ConsentStatus::NotRequired},
                                         std::pair{"NO", ConsentStatus::Required},
                                         std::pair{"", ConsentStatus::NotRequired}}) {
        // Starts from the current profile so that only the network country changes. It is applied
        // before the update that has to see it.
        engine::DeviceProfile profile = engine::Application::profile();
        profile.m_networkCountry = region;
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
        ConsentInformation::Update({}, {});
        RunFrames(2);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), status) << '"' << region << '"';
    }
    ConsentInformation::SetConsentRequired(false);  // the host's own choice again
    engine::DeviceProfile profile = engine::Application::profile();
    // This country would require consent if the profile were still followed, so the status below
    // shows that the explicit choice has replaced it.
    profile.m_networkCountry = "DE";
    ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    ConsentInformation::Update({}, {});
    RunFrames(2);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
}

// The run after the one in which the player answered: the shared preferences kept with the
// install hold the answer, so the form is not required again.
TEST_F(ConsentFormTest, AnAnswerKeptWithTheInstallIsFoundAtTheNextRun) {
    const zrtest::TempFolder folder;
    const auto file = folder.Path() / "shared_preferences.json";
    DefaultSharedPreferences::KeepIn(file);
    DefaultSharedPreferences::SetString(ConsentForm::PURPOSE_CONSENTS_KEY, std::string(ConsentForm::NO_PURPOSE_CONSENTED));
    // Detaches the preferences from the file, so the next value stays in memory and the file keeps
    // the refusal.
    DefaultSharedPreferences::KeepIn(std::nullopt);
    DefaultSharedPreferences::SetString(ConsentForm::PURPOSE_CONSENTS_KEY, "in memory only");

    // Attaching the file again loads its content over the value in memory, as a new run would.
    DefaultSharedPreferences::KeepIn(file);
    EXPECT_EQ(PurposeConsents(), std::string(ConsentForm::NO_PURPOSE_CONSENTED));
    ConsentInformation::SetConsentRequired(true);
    ConsentInformation::Update({}, {});
    RunFrames(2);
    // Consent is required here, yet a stored answer makes the status Obtained. A refusal counts as
    // an answer just as much as an agreement does.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    // The preferences are static and outlive the temporary folder, so they must let go of the file
    // before the folder is removed.
    DefaultSharedPreferences::KeepIn(std::nullopt);
}

TEST_F(ConsentFormTest, ThePlayersButtonsLeaveThePurposeStringAndTheDismissalComesOffTheMainThread) {
    struct Case {
        const char* button;
        std::string_view purposeConsents;
    };
    for (const Case& pressed : {Case{"Consent", ConsentForm::ALL_PURPOSES_CONSENTED},
                                Case{"Do not consent", ConsentForm::NO_PURPOSE_CONSENTED}}) {
        SCOPED_TRACE(pressed.button);
        // Cleared for each round, so the count of one below belongs to this button alone.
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
        // Both buttons lead to Obtained; only the purpose string tells agreement from refusal.
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
        // The form stops showing at once, but its canvas needs one more frame to disappear.
        RunFrames(1);
        EXPECT_TRUE(engine::ui::Inspector::Buttons().empty());  // the form's canvas has gone
    }
}

TEST_F(ConsentFormTest, AFailedDismissalLeavesNoAnswerAndAFormShowsOnlyOnce) {
    ShowLoadedForm();
    const FormError failure{3, "The form could not be shown"};
    // Returns true because a form was on screen to be failed.
    EXPECT_TRUE(ConsentForm::FailShownForm(failure));
    ASSERT_EQ(m_dismissals.size(), 1u);
    EXPECT_EQ(m_dismissals[0], failure);
    EXPECT_FALSE(PurposeConsents());
    EXPECT_FALSE(ConsentForm::AnswerShownForm("1111111111"));  // nothing on screen any more

    // Showing the same form again neither opens it nor calls back.
    m_form->Show([](std::optional<FormError>) { FAIL() << "a used form showed again"; });
    EXPECT_FALSE(ConsentForm::IsShowing());
    // The refused second Show is still recorded, while failing the form from the host's side adds
    // no entry.
    EXPECT_EQ(ConsentInformation::Calls(),
              (std::vector<ConsentCall>{ConsentCall::LoadForm, ConsentCall::ShowForm, ConsentCall::ShowForm}));
}

TEST_F(ConsentFormTest, ALoadErrorArrivesInsteadOfAForm) {
    const FormError failure{1, "No form configured"};
    ConsentForm::SetLoadError(failure);
    std::optional<FormError> error;
    // Starts as true so that the test also fails if the callback never runs.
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

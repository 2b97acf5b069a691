#pragma once

namespace ZRGameCore::Survey {

// The player survey: whether its rules allow it now, and opening it.
class SurveyManager {
public:
    void ShowSurvey();
    [[nodiscard]] bool CanShowSurvey() const;
};

}  // namespace ZRGameCore::Survey

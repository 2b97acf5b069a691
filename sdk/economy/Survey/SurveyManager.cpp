#include "sdk/economy/Survey/SurveyManager.h"

namespace ZRGameCore::Survey {

void SurveyManager::ShowSurvey() {}

bool SurveyManager::CanShowSurvey() const { return false; }

}  // namespace ZRGameCore::Survey

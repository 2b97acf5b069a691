#pragma once
// The boot scene's rating assets: the rating pop-up's template, set with the scene.

#include <utility>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "sdk/services/Rating/RatingsManager.h"

namespace ZRRating::Interface {

class RatingInterface : public engine::MonoBehaviour, public Rating::RatingsManager::IDelegate {
public:
    [[nodiscard]] engine::TemplateRef GetRatingPrefabObject() const override { return m_prefabRatingPopUp; }
    void SetPrefabRatingPopUp(engine::TemplateRef popupTemplate) noexcept {
        m_prefabRatingPopUp = std::move(popupTemplate);
    }

private:
    engine::TemplateRef m_prefabRatingPopUp;
};

}  // namespace ZRRating::Interface

#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) noexcept { m_alpha = Mathf::Clamp01(alpha); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* level = object.transform(); level; level = level->parent()) {
        bool reachedTop = false;
        for (const CanvasGroup* group : level->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->m_alpha;
            effect.interactable = effect.interactable && group->m_interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->m_blocksRaycasts;
            reachedTop = reachedTop || group->m_ignoreParentGroups;
        }
        if (reachedTop) break;
    }
    return effect;
}

}  // namespace engine::ui

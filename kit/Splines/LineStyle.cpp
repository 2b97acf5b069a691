/*
 * Makes one line renderer under a parent, either from a template copy that keeps its own look or
 * from scratch with the material and width curve applied.
 */
#include "kit/Splines/LineStyle.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"

namespace ZRGameplay {

engine::LineRenderer* LineStyle::CreateLine(engine::Transform& parent) const {
    if (lineRenderPrefab) {
        const engine::GameObject* copy = engine::Object::Instantiate(lineRenderPrefab, &parent);
        auto* line = copy->GetComponentInChildren<engine::LineRenderer>(true);
        if (!line) engine::Debug::LogError("Line template '" + lineRenderPrefab->Path() + "' has no line renderer");
        // The copy stays under the parent even when no renderer was found; only the returned
        // pointer is null.
        return line;
    }
    engine::GameObject* object = engine::GameObject::Create("LineRender");
    object->transform()->SetParent(&parent, false);
    auto* line = object->AddComponent<engine::LineRenderer>();
    if (lineMat) line->SetSharedMaterial(lineMat);
    line->SetWidthCurve(lineCurve);
    return line;
}

}  // namespace ZRGameplay

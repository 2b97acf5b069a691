#pragma once
// How the kit's drawers make their lines: from a copy of a line template placed under the drawer,
// or, without a template, on a new child object "LineRender" with a fresh line renderer, the
// material (when set) and the width curve.

#include <memory>

#include "platform/engine/Template.h"
#include "platform/engine/maths/AnimationCurve.h"

namespace engine {
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace ZRGameplay {

struct LineStyle {
    engine::TemplateRef lineRenderPrefab;
    std::shared_ptr<engine::Material> lineMat;
    engine::AnimationCurve lineCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    // A new line under parent; null (logged) when the template's copy has no line renderer.
    [[nodiscard]] engine::LineRenderer* CreateLine(engine::Transform& parent) const;
};

}  // namespace ZRGameplay

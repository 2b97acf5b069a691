#pragma once
// A list of the whole ranking as it stands before the widget's first frame: one row per element,
// made from the row template under the layout. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace ZRGameplay {

class RankingWidget : public engine::MonoBehaviour {
public:
    // Scene data: the row template (with a RankingCell) and the parent of the rows.
    void SetCellModel(engine::TemplateRef cellModel) { m_cellModel = std::move(cellModel); }
    void SetLayout(engine::Transform* layout) { m_layout = layout; }

protected:
    void Start() override;

private:
    engine::TemplateRef m_cellModel;
    engine::Ref<engine::Transform> m_layout;
};

}  // namespace ZRGameplay

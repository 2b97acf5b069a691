#pragma once
// Fits a clothing mesh made for another rig onto a character: Fix() re-binds this object's skinned
// mesh to the target skeleton, bone by bone, by the bones' object names. A bone the target lacks
// leaves its slot empty and is named in the log, as are both skeletons' bones. Run while
// authoring a character, not in play. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"

class ClothingFix : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetTargetSkin(engine::SkinnedMeshRenderer* skin) noexcept { targetSkin = skin; }

    void Fix();

private:
    engine::Ref<engine::SkinnedMeshRenderer> targetSkin;
};

/*
 * Draws the outline for one camera argument, restarting the shared pool of baked meshes at the
 * first call in a new frame.
 */
#include "kit/Outlines/MeshOutline.h"

#include "platform/engine/Time.h"

namespace ZRGameplay {

void MeshOutline::DoLateUpdate(engine::Camera* camera) {
    // Later components in the same frame must not be given meshes already handed out.
    if (engine::Time::frameCount() != s_frameCount) {
        s_frameCount = engine::Time::frameCount();
        s_shared.Get().nextBakedMeshAvailable = 0;
    }
    DrawOutlines({&camera, 1});
}

}  // namespace ZRGameplay

/*
 * Matches bones by name alone: the target's bones go into a map, then each slot of this mesh's
 * bone array is swapped for the target bone of the same name. Slots keep their order and number,
 * because a skinned mesh's vertex weights refer to bones by index.
 */
#include "game/presentation/ClothingFix.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ClothingFix::Fix() {
    auto* skin = GetComponent<engine::SkinnedMeshRenderer>();
    if (!skin || !targetSkin) {
        engine::Debug::LogError("ClothingFix on '" + name() +
                                "': a skinned mesh of its own and a target skin are both needed; nothing was re-bound.");
        return;
    }
    std::unordered_map<std::string, engine::Transform*> targetBones;
    std::string getBones = "Get Bones\n";
    for (engine::Transform* bone : targetSkin->bones()) {
        if (!bone) continue;
        // If two target bones share a name, the later one wins.
        targetBones[bone->name()] = bone;
        getBones += bone->name() + "\n";
    }

    std::vector<engine::Transform*> bones = skin->bones();
    std::string addBones = "Add Bones\n";
    // Taken by reference, so the assignment at the end of the loop changes the array itself.
    for (engine::Transform*& bone : bones) {
        // An empty slot has no name to match: it stays empty.
        if (!bone) continue;
        const std::string& boneName = bone->name();
        addBones += boneName + "\n";
        const auto match = targetBones.find(boneName);
        if (match == targetBones.end())
            engine::Debug::Log("Unable to map bone \"" + boneName + "\" to target skeleton.");
        bone = match == targetBones.end() ? nullptr : match->second;
    }
    // The swaps were made in a local copy; the mesh takes them here.
    skin->SetBones(bones);
    engine::Debug::Log(getBones);
    engine::Debug::Log(addBones);
}

/*
 * Answers level queries from the scene lists given to it. The order type picks the list, and
 * SimpleEntry or MultiEntry fetches the entry, passing the looped buffer on so that the list does
 * the wrapping. Scene queries then put the list's start and final scenes around the entry's own
 * and drop empty names. SetOrder belongs after the lists and the buffer are set, as it trims the
 * buffer to the level count of the list in use.
 */
#include "game/levels/LevelDataLocal.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Debugging/Debugger.h"

namespace {

using ZRGameplay::MultiSceneListData;
using ZRGameplay::SimpleSceneListData;

// The answer refers into entry, so entry must outlive it: callers keep the entry in a local or
// finish with the scene within the same statement.
const SceneReference& StageScene(const MultiSceneListData::SceneData& entry, int stage) {
    if (stage < 0 || stage >= static_cast<int>(entry.scenes.size()))
        throw ZRCore::ArgumentOutOfRangeException("Stage " + std::to_string(stage) + " is outside the " +
                                                  std::to_string(entry.scenes.size()) + " scenes of its level.");
    return entry.scenes[static_cast<std::size_t>(stage)];
}

// The names in order, the empty ones left out.
std::vector<std::string> Names(const std::vector<const SceneReference*>& scenes) {
    std::vector<std::string> names;
    for (const SceneReference* scene : scenes)
        if (scene->Exists()) names.push_back(scene->GetName());
    return names;
}

// The level's scenes with the in-between scene between each two, inside the start and final scenes.
std::vector<std::string> ChunkScenes(const MultiSceneListData& list, const MultiSceneListData::SceneData& entry) {
    std::vector<const SceneReference*> scenes{&list.startScene};
    for (const SceneReference& scene : entry.scenes) {
        if (!scene.Exists()) continue;
        // A size above 1 means a level scene is already in, since the start scene is counted even
        // when its name is empty. Scenes A, empty, B give start, A, in-between, B, final: the gap
        // adds no second in-between scene.
        if (scenes.size() > 1) scenes.push_back(&list.inbetweenScene);
        scenes.push_back(&scene);
    }
    scenes.push_back(&list.finalScene);
    return Names(scenes);
}

}  // namespace

void LevelDataLocal::SetLoopedLevelBuffer(int buffer) {
    m_loopedLevelBuffer = std::clamp(buffer, 0, MAX_LOOPED_LEVEL_BUFFER);
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const {
    switch (m_order) {
        case OrderType::LEVELS: {
            const auto entry = SimpleEntry(level);
            return Names({&m_simpleList->startScene, &entry.scene, &m_simpleList->finalScene});
        }
        case OrderType::LEVELS_WITH_STAGES: {
            const auto entry = MultiEntry(level);
            return Names({&m_multiList->startScene, &StageScene(entry, stage), &m_multiList->finalScene});
        }
        // A chunk level plays as one run of scenes, so the stage is not used here.
        case OrderType::LEVELS_WITH_CHUNKS:
            return ChunkScenes(*m_multiList, MultiEntry(level));
        default:
            return {};
    }
}

int LevelDataLocal::GetLevelSizeInternal(int level) const {
    if (UsesSimpleList()) {
        (void)SimpleEntry(level);
        // The entry is fetched only for its check: a level that the list does not have throws
        // instead of answering 1.
        return 1;
    }
    // Empty scenes count too, so the size agrees with the range of stages that StageScene accepts.
    return static_cast<int>(MultiEntry(level).scenes.size());
}

std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage) const {
    switch (m_order) {
        case OrderType::LEVELS:
            return SimpleEntry(level).scene.GetName();
        case OrderType::LEVELS_WITH_CHUNKS:
            return StageScene(MultiEntry(level), stage).GetName();
        default:
            return {};
    }
}

void LevelDataLocal::SetOrder(OrderType order) {
    m_order = order;
    // The buffer is only lowered here: 10 over a list of 4 levels becomes 4, and a later order
    // with more levels does not bring the 10 back. With no list set the count is 0, and so is the
    // buffer.
    m_loopedLevelBuffer = std::min(m_loopedLevelBuffer, GetLevelCount());
}

std::shared_ptr<const ZRFirebase::HalvornLevel> LevelDataLocal::GetSeverLevelData(int /*level*/,
                                                                                  int /*stage*/) const {
    if (m_order == OrderType::LEVELS || m_order == OrderType::LEVELS_WITH_CHUNKS)
        throw ZRCore::NotImplementedException("Scene lists hold no backend level records.");
    ZRCore::Debugging::Debugger::Error("unsupported order type");
    return nullptr;
}

int LevelDataLocal::GetLevelCount() const {
    if (UsesSimpleList()) return m_simpleList ? m_simpleList->GetLevelCount() : 0;
    return m_multiList ? m_multiList->GetLevelCount() : 0;
}

void LevelDataLocal::ApplyDataFilter(const FilterByClientId& /*filterFunc*/) {
    ZRCore::Debugging::Debugger::Error("Can only use function with Vorna");
}

void LevelDataLocal::ApplyStageFilter(const FilterByClientId& /*filterFunc*/) {
    ZRCore::Debugging::Debugger::Error("Can only use function with Vorna");
}

std::string LevelDataLocal::GetLevelCustomDataPath(int level) const {
    switch (m_order) {
        case OrderType::LEVELS:
            return SimpleEntry(level).m_customData;
        case OrderType::LEVELS_WITH_STAGES:
        case OrderType::LEVELS_WITH_CHUNKS:
            return MultiEntry(level).m_customData;
        default:
            return {};
    }
}

SimpleSceneListData::SceneData LevelDataLocal::SimpleEntry(int level) const {
    if (!m_simpleList) throw ZRCore::ArgumentOutOfRangeException("LevelDataLocal has no simple scene list.");
    return m_simpleList->GetSceneData(level, m_loopedLevelBuffer);
}

MultiSceneListData::SceneData LevelDataLocal::MultiEntry(int level) const {
    if (!m_multiList) throw ZRCore::ArgumentOutOfRangeException("LevelDataLocal has no multi scene list.");
    return m_multiList->GetSceneData(level, m_loopedLevelBuffer);
}

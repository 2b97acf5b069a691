/*
 * Turns ordered level ids into two parallel lists: m_scenes holds the stage entries of each level
 * and m_levels its records. GetLevels and UseShippedOrder clear both and pass the ids to
 * BuildLevels, which fetches the documents, has GetLevelsSuccess group them by the order type and
 * then raises the event. The filters cut the built lists down, so a rebuild brings removed levels
 * back until the filters run again. Queries wrap the level number through LevelAdjuster before
 * they check it against the list.
 */
#include "game/levels/LevelDataVorna.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "game/levels/ResourceName.h"
#include "kit/Levels/LoopedLevel.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/FirebaseAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/LevelOrder.h"

namespace {

using ZRCore::Debugging::Debugger;
using ZRFirebase::LevelOrder;

ZRCore::Umbrella::FirebaseAccess::FirebaseServerAccess* Server() {
    const auto* firebase = ZRCore::Umbrella::Firebase();
    return firebase ? firebase->Server() : nullptr;
}

std::vector<std::string> Split(const std::string& entry) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = entry.find(';'); at != std::string::npos; at = entry.find(';', start)) {
        pieces.push_back(entry.substr(start, at - start));
        start = at + 1;
    }
    // A trailing separator leaves a last empty piece: "a;b;" splits into "a", "b" and an empty
    // string.
    pieces.push_back(entry.substr(start));
    return pieces;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <typename T>
const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw ZRCore::ArgumentOutOfRangeException(std::string(what) + " " + std::to_string(index) + " is outside 0.." +
                                                  std::to_string(static_cast<int>(list.size()) - 1) + ".");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

LevelDataVorna::LevelDataVorna() {
    if (const auto* access = ZRCore::Umbrella::VornaGameSettings())
        if (const auto settings = access->GetVornaGameSettings())
            m_loopedLevelBuffer = settings->gameplaySettings.repeatLastXLevels;
}

std::vector<std::string> LevelDataVorna::GetScenesInternal(int level, int stage) const {
    const std::string& entry = At(Entries(level), stage, "Stage");
    std::vector<std::string> pieces =
        m_order == OrderType::LEVELS_WITH_STAGES ? std::vector<std::string>{entry} : Split(entry);
    pieces.insert(pieces.begin(), m_startChunk);
    pieces.push_back(m_endChunk);
    // This removes unset start and end chunks together with the empty piece that Split leaves
    // after a closing ';'.
    std::erase_if(pieces, [](const std::string& name) { return name.empty(); });
    return pieces;
}

// Before filtering this is 1 for a chunk level, whose chunks are joined in a single entry, and the
// number of stage ids for a stage level.
int LevelDataVorna::GetLevelSizeInternal(int level) const { return static_cast<int>(Entries(level).size()); }

// The wrapped index is used, so a repeated level shares the id of the entry it repeats: a number
// that wraps onto entry 7 gives "l7s0" for stage 0.
std::string LevelDataVorna::GetUniqueIdInternal(int level, int stage) const {
    return "l" + std::to_string(LevelAdjuster(level)) + "s" + std::to_string(stage);
}

void LevelDataVorna::SetOrder(OrderType order) {
    m_order = order;
    GetLevels();
}

std::shared_ptr<const LevelDataVorna::Level> LevelDataVorna::GetSeverLevelData(int level, int stage) const {
    return At(At(m_levels, LevelAdjuster(level), "Level"), stage, "Stage");
}

std::shared_ptr<const LevelDataVorna::Level> LevelDataVorna::GetServerMetadata(int level, int stage) const {
    return GetSeverLevelData(level, stage);
}

void LevelDataVorna::ApplyDataFilter(const FilterByClientId& filterFunc) {
    for (std::size_t i = 0; i < m_scenes.size();) {
        // A level stays only if the filter accepts each of its entries; one with no entries passes
        // too.
        if (std::all_of(m_scenes[i].begin(), m_scenes[i].end(), filterFunc)) {
            ++i;
            continue;
        }
        // The next level slides into index i, so i is not advanced. Both lists lose the same
        // index, or scenes and records would no longer match.
        m_scenes.erase(m_scenes.begin() + static_cast<std::ptrdiff_t>(i));
        m_levels.erase(m_levels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LevelDataVorna::ApplyStageFilter(const FilterByClientId& filterFunc) {
    for (std::size_t level = 0; level < m_scenes.size(); ++level) {
        auto& entries = m_scenes[level];
        auto& records = m_levels[level];
        // Runs backwards, so that an erase moves only entries already checked. A level that loses
        // all its entries stays in the list, with size 0.
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (filterFunc(entries[i])) continue;
            // Records follow the entries one to one only when there are as many of each.
            if (records.size() == entries.size()) records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            // The entry goes after its record, since the size comparison above needs both still in
            // place.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::string LevelDataVorna::GetLevelCustomDataPath(int /*level*/) const {
    throw ZRCore::NotImplementedException("LevelDataVorna has no level custom data.");
}

void LevelDataVorna::GetLevels() {
    m_levels.clear();
    m_scenes.clear();
    auto* server = Server();
    const auto order = server ? server->Get<LevelOrder>(LevelOrder::NAME, LevelOrder::SUB_DIRECTORY, false) : nullptr;
    if (!order) return;
    BuildLevels(order->OrderedLevelIDs());
}

void LevelDataVorna::UseShippedOrder() {
    m_levels.clear();
    m_scenes.clear();
    const std::string path = std::string(ZRFirebase::FirebaseServerManager::CONFIGS_RESOURCES_PATH) + "/" +
                             LevelOrder::SUB_DIRECTORY + "/" + LevelOrder::NAME;
    const auto order = engine::Resources::Load<LevelOrder>(path);
    if (!order) {
        Debugger::Error("LevelDataVorna - the shipped level order '" + path + "' is missing");
        return;
    }
    // Only the order comes from the game's resources; BuildLevels still asks the server access for
    // the level documents.
    BuildLevels(order->OrderedLevelIDs());
}

void LevelDataVorna::SetStartEndChunk(std::string start, std::string end) {
    m_startChunk = std::move(start);
    m_endChunk = std::move(end);
}

void LevelDataVorna::GetLevelsFailed(const std::string& error) {
    Debugger::Error("GetLevelsFailed: " + error);
}

int LevelDataVorna::LevelAdjuster(int level) const {
    return ZRGameplay::LoopedLevelIndex(level, GetLevelCount(), m_loopedLevelBuffer);
}

void LevelDataVorna::BuildLevels(const std::vector<std::string>& orderedLevelIDs) {
    auto* server = Server();
    std::vector<std::shared_ptr<const Level>> documents;
    // A document that cannot be had is logged and left out, so the levels after it move up one
    // place.
    for (const std::string& id : orderedLevelIDs) {
        // The id becomes a resource path; one that could reach another folder is refused.
        const auto document = server && IsPlainResourceName(id)
                                  ? server->Get<Level>(id, LevelOrder::SUB_DIRECTORY, false)
                                  : nullptr;
        if (!document) {
            Debugger::Error("LevelDataVorna GetLevels() - Failed to load level " + id);
            continue;
        }
        documents.push_back(document);
    }
    // For OVERRIDE nothing is grouped and the lists stay empty, but listeners are still told.
    if (m_order != OrderType::OVERRIDE) GetLevelsSuccess(documents);
    m_levelsUpdatedEvent.Invoke();
}

void LevelDataVorna::GetLevelsSuccess(const std::vector<std::shared_ptr<const Level>>& documents) {
    int levelIndex = 0;
    std::string chunks;
    for (const auto& document : documents) {
        switch (m_order) {
            case OrderType::LEVELS:
                AddToLevel(levelIndex++, document, {document->ClientID()});
                break;
            case OrderType::LEVELS_WITH_STAGES:
                AddToLevel(levelIndex++, document, document->StageIDs());
                break;
            // Chunks gather over several documents until one closes the level: one with stage ids,
            // or one whose type is end_stage in any letter case. Documents A and B without stages,
            // B of type end_stage, give one level with the entry "A;B;" and B's record. Chunks
            // still waiting after the last document form no level.
            case OrderType::LEVELS_WITH_CHUNKS: {
                bool closes = !document->StageIDs().empty();
                if (closes) {
                    for (const std::string& stage : document->StageIDs()) chunks += stage + ";";
                } else {
                    chunks += document->ClientID() + ";";
                    closes = Lower(document->LevelType()) == END_STAGE_TAG;
                }
                if (closes) AddToLevel(levelIndex++, document, {std::exchange(chunks, std::string())});
                break;
            }
            default:
                return;
        }
    }
}

// Grows both lists together, which keeps them the same length. Each call adds one record, however
// many entries come with it.
void LevelDataVorna::AddToLevel(int index, std::shared_ptr<const Level> record, std::vector<std::string> entries) {
    while (static_cast<int>(m_scenes.size()) <= index) {
        m_scenes.emplace_back();
        m_levels.emplace_back();
    }
    m_levels[static_cast<std::size_t>(index)].push_back(std::move(record));
    auto& scenes = m_scenes[static_cast<std::size_t>(index)];
    scenes.insert(scenes.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
}

const std::vector<std::string>& LevelDataVorna::Entries(int level) const {
    return At(m_scenes, LevelAdjuster(level), "Level");
}

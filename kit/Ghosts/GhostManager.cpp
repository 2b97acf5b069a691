/*
 * Samples a moving object's pose into a frame list, writes that list out as JSON text, and loads a
 * level's ghosts back into a second list. StartRecording resets the clock and the buffers, Record
 * appends frames as they fall due, and FinishRecording stamps the length and hands over to
 * SaveGhostData. Events and metadata wait in pending lists until WriteFrame moves them into the
 * next frame. Loading is independent of recording: BuildFileNamesForLevel has to fill the loaded
 * list before GetGhostData can answer from it. Both sides build names through the same helpers, so
 * what is saved under a number is looked up under it.
 */
#include "kit/Ghosts/GhostManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "kit/Extensions/Shuffle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ResourcePath.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRGameplay {
namespace {
constexpr const char* kGhostFolder = "GhostData";

// Level "7" with number 2 gives "Track_l7_g2".
std::string GhostName(const std::string& levelId, int number) {
    return "Track_l" + levelId + "_g" + std::to_string(number);
}

std::string GhostResourcePath(const std::string& name) { return std::string(kGhostFolder) + "/" + name; }

// Loads the asset just to test for it: a miss means a free number when saving and the end of the
// list when loading.
bool GhostExists(const std::string& name) {
    return engine::Resources::Load<engine::TextAsset>(GhostResourcePath(name)) != nullptr;
}
}  // namespace

void GhostManager::Init() {
    m_record = false;
    m_loadedGhostFiles.clear();
}

// Starting again during a recording drops the frames gathered so far, since nothing is saved here.
void GhostManager::StartRecording(const engine::Vector3& pos, const engine::Quaternion& rot) {
    m_ghostDataList.clear();
    m_pendingEvents.clear();
    m_pendingMetadata.clear();
    m_frameDuration = 1.0f / m_frameRate;
    m_record = true;
    m_paused = false;
    WriteFrame(pos, rot);
    // Frame 0 has just been written, so the next one is due a full frame duration after the start.
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = engine::Time::time();
}

void GhostManager::Record(const engine::Vector3& pos, const engine::Quaternion& targetRotation) {
    if (!m_record || m_paused || !(m_nextFrameTime < Elapsed())) return;
    WriteFrame(pos, targetRotation);
    // Steps from the due time and not from the current time, so late calls do not add up to drift.
    // At 30 frames per second, a call at 0.040 s writes the frame due at 0.033 s and the next
    // stays due at 0.067 s.
    m_nextFrameTime += m_frameDuration;
}

// Events noted during a pause are kept too and go into the first frame written after it.
void GhostManager::RecordEvent(int recordedEvent) {
    if (m_record) m_pendingEvents.push_back(recordedEvent);
}

void GhostManager::AddMetadata(int key, const engine::Vector3& value) {
    AddPendingMetadata({.key = key, .vector3Value = value});
}
void GhostManager::AddMetadata(int key, float value) { AddPendingMetadata({.key = key, .floatValue = value}); }
void GhostManager::AddMetadata(int key, int value) { AddPendingMetadata({.key = key, .integerValue = value}); }

void GhostManager::AddPendingMetadata(Metadata entry) {
    if (m_record) m_pendingMetadata.push_back(std::move(entry));
}

void GhostManager::PauseRecording() {
    // A second pause must not move m_pauseStartTime, or the time already spent paused would count
    // as recorded time.
    if (!m_record || m_paused) return;
    m_paused = true;
    m_pauseStartTime = engine::Time::time();
}

void GhostManager::ResumeRecording() {
    if (!m_record || !m_paused) return;
    m_paused = false;
    // The pause leaves the clock: later frames keep true times, with no catch-up burst on resume.
    m_recordingStartTime += engine::Time::time() - m_pauseStartTime;
}

void GhostManager::FinishRecording(const std::string& id) {
    if (!m_record) return;
    // Read before m_paused is cleared, because Elapsed stops at the pause start only while that
    // flag is set. SaveGhostData then stores this value as the ghost's length.
    m_finishingTime = Elapsed();
    SaveGhostData(id);
    // The recording ends even when saving failed, which SaveGhostData reports only through the
    // log.
    m_record = false;
    m_paused = false;
}

void GhostManager::SaveGhostData(const std::string& id) {
    // The level id becomes a file name: one that would write outside the ghost folder is refused.
    if (const auto refusal = engine::ResourcePath::Validate(GhostResourcePath(GhostName(id, 0)))) {
        engine::Debug::LogError("GhostManager: no ghost can be saved for level '" + id + "': " + *refusal);
        return;
    }
    const GhostData ghost{FirstFreeName(id), m_finishingTime, m_frameRate, m_ghostDataList};
    const std::filesystem::path file = GhostFolder() / (ghost.m_fileName + ".bytes");
    engine::Debug::Log(file.string());
    if (!platform::Files::CreateDirectories(file.parent_path())) {
        engine::Debug::LogError(file.string() + "\n Cannot create file.");
        return;
    }
    if (!platform::Files::WriteAllTextAtomic(file, ghost.ToJsonText()))
        engine::Debug::LogError(file.string() + "\n Cannot write to file.");
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType) {
    m_loadedGhostFiles.clear();
    // The level id becomes a file name: one that would read outside the ghost folder is refused.
    if (const auto refusal = engine::ResourcePath::Validate(GhostResourcePath(GhostName(levelID, 0)))) {
        engine::Debug::LogError("GhostManager: level '" + levelID + "' can have no ghosts: " + *refusal);
        return 0;
    }
    // A ghost that exists but cannot be read is skipped without ending the search, so a list index
    // need not match a ghost number. With 0, 1 and 2 present and 1 unreadable, two are loaded and
    // number 2 sits at index 1 before ordering.
    for (int number = 0; GhostExists(GhostName(levelID, number)); ++number)
        if (auto ghost = LoadGhostData(GhostName(levelID, number))) m_loadedGhostFiles.push_back(std::move(ghost));
    Order(compareType);
    return GetNumLoadedRecordings();
}

std::shared_ptr<const GhostData> GhostManager::GetGhostData(int index) const {
    if (m_loadedGhostFiles.empty()) {
        ZRCore::Debugging::Debugger::Error(
            "You have either run out of recordings, or you have not called BuildFileNamesForLevel before trying to "
            "play");
        return nullptr;
    }
    if (index < 0 || index >= GetNumLoadedRecordings()) {
        ZRCore::Debugging::Debugger::Error("GhostManager: Index " + std::to_string(index) + " out of range, only " +
                                           std::to_string(GetNumLoadedRecordings()) + " files exist");
        return nullptr;
    }
    return m_loadedGhostFiles[static_cast<std::size_t>(index)];
}

// GetGhostData has already checked and logged the index, so a non-null result makes the erase
// valid. Later ghosts move down by one index.
std::shared_ptr<const GhostData> GhostManager::GetAndRemoveGhostData(int index) {
    auto ghost = GetGhostData(index);
    if (ghost) m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return ghost;
}

std::shared_ptr<const GhostData> GhostManager::LoadGhostData(const std::string& fileName) {
    const std::string path = GhostResourcePath(fileName);
    const auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Debug::LogError(path + "\n Cannot open file.");
        return nullptr;
    }
    std::string error;
    auto ghost = GhostData::FromJsonText(text->text, error);
    if (!ghost) {
        engine::Debug::LogError(path + "\n Cannot read the ghost: " + error);
        return nullptr;
    }
    // Shared and const: the list and several players can hold one ghost, and none can change it
    // through this pointer.
    return std::make_shared<const GhostData>(std::move(*ghost));
}

bool GhostManager::RubberBandingOnPlay() {
    const GhostManager* manager = Instance();
    return manager && manager->m_useRubberBandingOnPlay;
}

// Started at 10 and paused at 14, this stays at 4; resuming at 20 moves the start to 16, so the
// clock goes on from 4.
float GhostManager::Elapsed() const noexcept {
    return (m_paused ? m_pauseStartTime : engine::Time::time()) - m_recordingStartTime;
}

void GhostManager::WriteFrame(const engine::Vector3& pos, const engine::Quaternion& rot) {
    // The exchange leaves the pending metadata empty, so an entry belongs to one frame only.
    m_ghostDataList.push_back({pos, rot, EncodePendingEvents(), std::exchange(m_pendingMetadata, {})});
}

int GhostManager::EncodePendingEvents() noexcept {
    std::uint32_t bits = 0;
    // Events 1 and 3 give binary 1010, which is 10. Event 33 shares bit 1 with event 1, and
    // neither repeats nor the order of events within a frame survive the encoding.
    for (const int recordedEvent : m_pendingEvents) bits |= 1u << (static_cast<unsigned>(recordedEvent) & 31u);
    m_pendingEvents.clear();
    return static_cast<int>(bits);
}

// With numbers 0 and 1 taken, the answer ends in "_g2".
std::string GhostManager::FirstFreeName(const std::string& id) const {
    for (int number = 0;; ++number) {
        const std::string name = GhostName(id, number);
        engine::Debug::Log(name);
        engine::Debug::Log(GhostResourcePath(name));
        if (!GhostExists(name)) return name;
    }
}

void GhostManager::Order(CompareType compareType) {
    auto& ghosts = m_loadedGhostFiles;
    switch (compareType) {
        case CompareType::TIME:
            // The stable sort keeps ghosts of equal length in the order of their numbers.
            std::stable_sort(ghosts.begin(), ghosts.end(),
                             [](const auto& a, const auto& b) { return a->m_recordingTime < b->m_recordingTime; });
            break;
        case CompareType::FRAMES:
            std::stable_sort(ghosts.begin(), ghosts.end(),
                             [](const auto& a, const auto& b) { return a->m_frames.size() > b->m_frames.size(); });
            break;
        case CompareType::RANDOM:
            Shuffle(ghosts);
            break;
    }
}

std::filesystem::path GhostManager::GhostFolder() { return engine::Resources::WrittenRoot() / kGhostFolder; }

}  // namespace ZRGameplay

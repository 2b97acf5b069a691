#pragma once
// Records and loads ghosts. A recording samples the driven object's position and rotation at the
// manager's frame rate, with the events and metadata noted in between, and is saved as the first
// free ghost of a level: "Track_l" + level id + "_g" + n, n counted from 0. Ghosts are stored as
// "<name>.bytes" in the GhostData folder of the resources the game writes (under its data folder,
// never the shipped content) and read back as the text resource "GhostData/<name>", which finds a
// written ghost before a shipped one; a level's ghosts are numbered without gaps and found by
// probing 0, 1, 2... until the first missing one.
//
// The recording clock is the scaled game time since StartRecording, stopped while the recording
// is paused, so frames after a pause keep their true times. Reports go to the engine's log, those
// about the loaded ghosts to the SDK's; a missing ghost answers null and the caller decides. Main
// thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/Ghosts/GhostData.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class GhostManager : public ZRCore::Utils::MonoSingleton<GhostManager> {
public:
    using Metadata = GhostMetadata;
    using Frame = GhostFrame;
    using GhostData = ZRGameplay::GhostData;
    enum class CompareType { TIME = 0, FRAMES = 1, RANDOM = 2 };

    // Begins a new recording with frame 0 at the given place.
    void StartRecording(const engine::Vector3& pos, const engine::Quaternion& rot);
    // Called every frame while recording: writes at most one frame, when the next one is due.
    void Record(const engine::Vector3& pos, const engine::Quaternion& targetRotation);
    // Noted for the next frame; event numbers are taken modulo 32. Ignored while not recording.
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, const engine::Vector3& value);
    void AddMetadata(int key, float value);
    void AddMetadata(int key, int value);
    void PauseRecording();
    void ResumeRecording();
    // Ends the recording and saves it as the level's next ghost.
    void FinishRecording(const std::string& id);
    // Saves the frames recorded so far as the level's next ghost.
    void SaveGhostData(const std::string& id);

    // Loads the level's ghosts in place of those loaded before, ordered by recording time
    // (ascending), frame count (descending) or at random, and answers how many loaded.
    int BuildFileNamesForLevel(const std::string& levelID, CompareType compareType);
    [[nodiscard]] int GetNumLoadedRecordings() const noexcept { return static_cast<int>(m_loadedGhostFiles.size()); }
    // Null, logged, when nothing is loaded or the index names no loaded ghost.
    [[nodiscard]] std::shared_ptr<const GhostData> GetGhostData(int index) const;
    std::shared_ptr<const GhostData> GetAndRemoveGhostData(int index);
    // The ghost of that name; null, logged, when it is missing or unreadable.
    [[nodiscard]] static std::shared_ptr<const GhostData> LoadGhostData(const std::string& fileName);

    // Whether ghost players rubber-band: the manager's setting (the manager is made when there is
    // none); false once the application quits without one.
    [[nodiscard]] static bool RubberBandingOnPlay();
    void SetUseRubberBandingOnPlay(bool useRubberBanding) noexcept { m_useRubberBandingOnPlay = useRubberBanding; }

protected:
    void Init() override;

private:
    [[nodiscard]] float Elapsed() const noexcept;
    void WriteFrame(const engine::Vector3& pos, const engine::Quaternion& rot);
    [[nodiscard]] int EncodePendingEvents() noexcept;
    void AddPendingMetadata(Metadata entry);
    [[nodiscard]] std::string FirstFreeName(const std::string& id) const;
    void Order(CompareType compareType);
    [[nodiscard]] static std::filesystem::path GhostFolder();

    float m_frameRate = 30.0f;
    bool m_useRubberBandingOnPlay = false;
    bool m_record = false;
    bool m_paused = false;
    std::vector<int> m_pendingEvents;
    std::vector<Metadata> m_pendingMetadata;
    std::vector<Frame> m_ghostDataList;
    float m_nextFrameTime = 0.0f;
    float m_frameDuration = 0.0f;
    float m_finishingTime = -1.0f;
    float m_recordingStartTime = 0.0f;
    float m_pauseStartTime = 0.0f;
    std::vector<std::shared_ptr<const GhostData>> m_loadedGhostFiles;
};

}  // namespace ZRGameplay

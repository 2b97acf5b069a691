/*
 * Works out how loud each group plays from snapshots and exposed parameters. Prepare first
 * resolves the record's names into indices and fills the lists that the other methods index
 * without checking. Gain then climbs from a group through its parents, asking Volume at each step;
 * Volume prefers a value set by SetFloat and falls back on SnapshotVolume. A transition needs no
 * update per frame: TransitionTo stores start volumes, target, start time and length, and
 * SnapshotVolume blends them by the clock whenever it is read.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSettingCheck.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {

namespace {

constexpr float MAX_VOLUME_DB = 20.0f;
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 10.0f;

template <typename Entry>
[[nodiscard]] std::optional<std::size_t> IndexByName(const std::vector<Entry>& entries, std::string_view name) {
    // The search stops at the first match, which is what makes the first of a repeated name the
    // one used.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

// Whether an entry of the same name comes earlier in the list; only the first of a name is used.
template <typename Entry>
[[nodiscard]] bool IsRepeated(const std::vector<Entry>& entries, std::size_t index) {
    // With one name at 0 and 2, the search from index 2 finds 0, so entry 2 is the repeat and
    // entry 0 is not.
    return IndexByName(entries, entries[index].name) != index;
}

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. At -80 dB the formula would still leave
// 0.0001, so the cut makes silence exactly 0.
[[nodiscard]] float DecibelsToGain(float decibels) noexcept {
    return decibels <= AudioMixer::SILENCE_DB ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroup> matching;
    // A plain substring match: "Master" also returns "Master/Music".
    for (std::size_t i = 0; i < m_paths.size(); ++i)
        if (m_paths[i].find(subPath) != std::string::npos) matching.push_back(AudioMixerGroup(shared_from_this(), i));
    return matching;
}

AudioMixerSnapshot AudioMixer::FindSnapshot(std::string_view snapshotName) {
    const auto index = SnapshotIndex(snapshotName);
    return index ? AudioMixerSnapshot(shared_from_this(), *index) : AudioMixerSnapshot();
}

AudioMixerSnapshot AudioMixer::targetSnapshot() {
    return m_target ? AudioMixerSnapshot(shared_from_this(), *m_target) : AudioMixerSnapshot();
}

bool AudioMixer::SetFloat(std::string_view parameterName, float value) {
    const auto index = IndexByName(m_bindings, parameterName);
    if (!index) {
        Debug::LogWarning(fmt::format("AudioMixer '{}': no exposed parameter '{}'; nothing set.", name, parameterName));
        return false;
    }
    Binding& binding = m_bindings[*index];
    const bool volume = binding.property == AudioMixerProperty::Volume;
    const auto accepted =
        detail::ClampedAudioSetting(fmt::format("AudioMixer '{}'", name), parameterName, value,
                                    volume ? SILENCE_DB : MIN_PITCH, volume ? MAX_VOLUME_DB : MAX_PITCH);
    // A refused value leaves the earlier one, or the snapshots, in force.
    if (accepted) binding.value = accepted;
    return accepted.has_value();
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameterName) const {
    const auto index = IndexByName(m_bindings, parameterName);
    if (!index) return std::nullopt;
    const Binding& binding = m_bindings[*index];
    if (binding.value) return binding.value;
    return binding.property == AudioMixerProperty::Volume ? SnapshotVolume(binding.group) : 1.0f;
}

void AudioMixer::Prepare(JsonOverlay& overlay) {
    m_paths.clear();
    m_parents.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& group = groups[i];
        if (IsRepeated(groups, i))
            overlay.Warn(fmt::format("group '{}' is listed twice; the first is used", group.name));
        // Only a group listed earlier can be a parent, so the hierarchy never loops.
        auto parent = group.parent.empty() ? std::nullopt : IndexByName(groups, group.parent);
        // Refuses a group that names itself as well as a later one. It also keeps the m_paths
        // lookup below in range, since that list holds just i entries at this point.
        if (parent && *parent >= i) parent.reset();
        if (!group.parent.empty() && !parent)
            overlay.Warn(
                fmt::format("group '{}': parent '{}' is not listed before it; it is a root", group.name, group.parent));
        // A repeated group still gets its entry, so that both lists stay parallel to groups.
        m_parents.push_back(parent);
        m_paths.push_back(parent ? m_paths[*parent] + "/" + group.name : group.name);
    }

    m_snapshotVolumes.assign(snapshots.size(), std::vector<float>(groups.size(), 0.0f));
    for (std::size_t s = 0; s < snapshots.size(); ++s) {
        if (IsRepeated(snapshots, s))
            overlay.Warn(fmt::format("snapshot '{}' is listed twice; the first is used", snapshots[s].name));
        for (const auto& [groupName, volume] : snapshots[s].volumes) {
            if (const auto group = GroupIndex(groupName))
                m_snapshotVolumes[s][*group] = volume;
            else
                overlay.Warn(fmt::format("snapshot '{}': no group '{}'", snapshots[s].name, groupName));
        }
    }

    // Starting afresh also drops whatever SetFloat had set.
    m_bindings.clear();
    for (std::size_t p = 0; p < exposedParameters.size(); ++p) {
        const auto& parameter = exposedParameters[p];
        const auto group = GroupIndex(parameter.group);
        if (IsRepeated(exposedParameters, p))
            overlay.Warn(fmt::format("exposed parameter '{}' is listed twice; the first is used", parameter.name));
        else if (!group)
            overlay.Warn(fmt::format("exposed parameter '{}': no group '{}'", parameter.name, parameter.group));
        else
            m_bindings.push_back({parameter.name, *group, parameter.property, std::nullopt});
    }

    m_target = startSnapshot.empty() ? std::nullopt : SnapshotIndex(startSnapshot);
    if (!startSnapshot.empty() && !m_target)
        overlay.Warn(fmt::format("no start snapshot '{}'; the first is used", startSnapshot));
    if (!m_target && !snapshots.empty()) m_target = 0;
    // Needs one entry per group even without snapshots, because SnapshotVolume reads this list
    // directly when there is no target.
    m_fromVolumes = m_target ? m_snapshotVolumes[*m_target] : std::vector<float>(groups.size(), 0.0f);
    m_transitionSeconds = 0.0f;
}

std::optional<std::size_t> AudioMixer::GroupIndex(std::string_view groupName) const {
    return IndexByName(groups, groupName);
}

std::optional<std::size_t> AudioMixer::SnapshotIndex(std::string_view snapshotName) const {
    return IndexByName(snapshots, snapshotName);
}

// Several parameters may expose the same property of a group: the first in the record's order that
// has a value wins, and those never set are passed over.
const AudioMixer::Binding* AudioMixer::BindingOf(std::size_t group, AudioMixerProperty property) const {
    const auto found = std::ranges::find_if(m_bindings, [group, property](const Binding& binding) {
        return binding.group == group && binding.property == property && binding.value;
    });
    return found == m_bindings.end() ? nullptr : &*found;
}

void AudioMixer::TransitionTo(std::size_t snapshot, float seconds) {
    // Has to come before the fields below change, as SnapshotVolume reads them. Interrupting a
    // move from 0 to -80 dB halfway thus starts the next one at -40 dB. Values held by parameters
    // are left out, so they never leak into the blend.
    for (std::size_t group = 0; group < groups.size(); ++group) m_fromVolumes[group] = SnapshotVolume(group);
    m_target = snapshot;
    m_transitionStart = Time::unscaledTimeAsDouble();
    m_transitionSeconds = seconds;
}

float AudioMixer::Volume(std::size_t group) const {
    const auto* held = BindingOf(group, AudioMixerProperty::Volume);
    return held ? *held->value : SnapshotVolume(group);
}

float AudioMixer::SnapshotVolume(std::size_t group) const {
    if (!m_target) return m_fromVolumes[group];
    const float to = m_snapshotVolumes[*m_target][group];
    // Zero or negative lengths take effect at once and never reach the division below.
    if (m_transitionSeconds <= 0.0f) return to;
    const double elapsed = Time::unscaledTimeAsDouble() - m_transitionStart;
    // The blend is linear in decibels, not in gain: halfway from 0 to -80 dB is -40 dB, a gain of
    // 0.01. The elapsed time is narrowed to float only after the subtraction, which keeps it
    // precise when the clock is large.
    return Mathf::Lerp(m_fromVolumes[group], to, static_cast<float>(elapsed / m_transitionSeconds));
}

float AudioMixer::Gain(std::size_t group) const {
    float gain = 1.0f;
    // Multiplying gains adds up decibels: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01,
    // and one silent ancestor silences the group. The walk ends because Prepare accepts only
    // parents with a smaller index.
    for (std::optional<std::size_t> at = group; at; at = m_parents[*at]) gain *= DecibelsToGain(Volume(*at));
    return gain;
}

}  // namespace engine

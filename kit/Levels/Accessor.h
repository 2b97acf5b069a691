#pragma once
// Base of a scene singleton that holds a list and a saved position in it. Reads wrap past the end
// (the whole list, or only its last X elements, repeat), clamp to the last element, or take the
// index as it is. The saved index lives in the preferences store under key + sub-key, or in a save
// bucket under the key with the sub-key:
//
//     class Levels : public Accessor<Levels, Level> { ... };
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kit/Levels/LoopedLevel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/maths/Random.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketGameCore.h"

namespace ZRGameplay {

template <typename TSelf, typename U>
class Accessor : public ZRCore::Utils::MonoSingleton<TSelf> {
public:
    // Scene data. Loop: indexes past the end wrap; loopLastX -1 repeats the whole list, X >= 1 its
    // last X elements. Clamp, without loop: indexes past the end read the last element.
    void SetClamp(bool clamp) noexcept { m_clamp = clamp; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    void SetLoopLastX(std::int32_t loopLastX) noexcept { m_loopLastX = loopLastX; }

    // A uniformly chosen element; the default value when the list is empty.
    [[nodiscard]] U GetRandom() const {
        if (m_list.empty()) return U{};
        return m_list[static_cast<std::size_t>(ZRCore::Random::Range(0, static_cast<int>(m_list.size())))];
    }

    // The element at the index after the wrap rules; the default value, logged, when the list is
    // empty, the loop setting cannot wrap, or the index stays outside the list.
    [[nodiscard]] U Get(std::int32_t index) const {
        const auto count = static_cast<std::int32_t>(m_list.size());
        if (count == 0) return Refuse("it has no elements");
        if (m_loop) {
            if (m_loopLastX != -1 && (m_loopLastX < 1 || m_loopLastX > count))
                return Refuse("loopLastX " + std::to_string(m_loopLastX) + " is neither -1 nor within 1.." +
                              std::to_string(count));
            // The level lists' wrap rule; a negative index reads the first element.
            index = std::max(LoopedLevelIndex(index, count, m_loopLastX), 0);
        } else if (m_clamp) {
            index = std::min(index, count - 1);
        }
        if (index < 0 || index >= count) return Refuse("index " + std::to_string(index) + " is outside the list");
        return m_list[static_cast<std::size_t>(index)];
    }

    [[nodiscard]] std::int32_t GetIndex(std::int32_t defaultValue) const {
        if (const ZRCore::SaveData::BucketBase* bucket = SavedIndexBucket())
            return bucket->GetInt(m_saveKey, defaultValue, m_saveSubKey);
        return engine::PlayerPrefs::GetInt(m_saveKey + m_saveSubKey, defaultValue);
    }
    void SetIndex(std::int32_t value) {
        if (ZRCore::SaveData::BucketBase* bucket = SavedIndexBucket()) {
            bucket->SetInt(m_saveKey, value, m_saveSubKey);
        } else {
            engine::PlayerPrefs::SetInt(m_saveKey + m_saveSubKey, value);
        }
    }
    void IncrementIndex(std::int32_t increment) { SetIndex(GetIndex(0) + increment); }
    [[nodiscard]] U GetCurrent() const { return Get(GetIndex(0)); }

protected:
    Accessor() = default;

    // Run once by the singleton base.
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }

    [[nodiscard]] virtual std::string SetIndexSaveKey() const { return {}; }
    [[nodiscard]] virtual std::string SetIndexSaveSubKey() const { return {}; }
    // The saved index then lives in the game core's bucket, beside the level and stage progress.
    [[nodiscard]] virtual bool UseBuckets() const { return false; }

    void SetList(std::vector<U> list) { m_list = std::move(list); }
    void Add(const std::vector<U>& list) { m_list.insert(m_list.end(), list.begin(), list.end()); }
    void Add(U item) { m_list.push_back(std::move(item)); }
    // Removes the first occurrence of each element of the given list.
    void Remove(const std::vector<U>& list) {
        for (const U& item : list) Remove(item);
    }
    void Remove(const U& item) {
        if (const auto found = std::find(m_list.begin(), m_list.end(), item); found != m_list.end())
            m_list.erase(found);
    }
    [[nodiscard]] const std::vector<U>& GetList() const noexcept { return m_list; }

private:
    // Before the save data manager has registered the bucket, the index stays in the preferences
    // store, so that nothing written is lost.
    [[nodiscard]] ZRCore::SaveData::BucketBase* SavedIndexBucket() const {
        if (!m_useBuckets) return nullptr;
        ZRCore::SaveData::BucketBase* bucket = ZRCore::SaveData::BucketGameCore::GetBucket();
        if (!bucket)
            engine::Debug::LogError("Accessor '" + this->name() +
                                    "' keeps its index in a save bucket but has none; using the preferences store.");
        return bucket;
    }

    [[nodiscard]] U Refuse(const std::string& why) const {
        engine::Debug::LogError("Accessor '" + this->name() + "' cannot read an element: " + why + ".");
        return U{};
    }

    std::vector<U> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    std::int32_t m_loopLastX = -1;
    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

}  // namespace ZRGameplay

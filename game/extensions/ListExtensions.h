#pragma once
// Random picks, shuffles, index checks, searches and stack-like operations on lists. Lists are
// passed by reference, so a list is never missing. Errors are logged through the SDK logger and
// answered with a neutral value; nothing throws. Main thread only: GetRandomExcluding with an
// exclusion list shares one index cache.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kit/Extensions/Shuffle.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/maths/Random.h"
#include "sdk/base/Debugging/Debugger.h"

class ListExtensions {
public:
    ListExtensions() = delete;

    // The default value for an empty list.
    template <typename T>
    [[nodiscard]] static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[RandomIndex(list.size())];
    }

    // Uniform among the elements not in exclude, each tried once; the default value when all are.
    template <typename T, typename Excluded>
    requires(!std::predicate<const Excluded&, const T&>) [[nodiscard]] static T
        GetRandomExcluding(const std::vector<T>& list, const Excluded& exclude) {
        if (list.empty()) return T{};
        std::vector<int>& cache = RandomExcludingIndexCache();
        if (cache.size() < list.size()) cache.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) cache[i] = static_cast<int>(i);
        for (std::size_t left = list.size(); left > 0; --left) {
            const std::size_t drawn = RandomIndex(left);
            const T& candidate = list[static_cast<std::size_t>(cache[drawn])];
            if (std::find(std::begin(exclude), std::end(exclude), candidate) == std::end(exclude)) return candidate;
            std::swap(cache[left - 1], cache[drawn]);
        }
        return T{};
    }

    // Any element but the one at excludeIndex; the default value below two elements.
    template <typename T>
    [[nodiscard]] static T GetRandomExcluding(const std::vector<T>& list, int excludeIndex) {
        if (list.size() < 2) return T{};
        if (excludeIndex >= static_cast<int>(list.size())) {
            LogError("excludeIndex is greater than the count of the list");
            return list.front();
        }
        std::size_t drawn = 0;
        for (std::size_t tries = 0; tries < list.size() * 100; ++tries) {
            drawn = RandomIndex(list.size());
            if (static_cast<int>(drawn) != excludeIndex) return list[drawn];
        }
        LogError("Exceeded maxIterationCount. Item returned is not unique");
        return list[drawn];
    }

    // Uniform among the elements that match.
    template <typename T, std::predicate<const T&> Predicate>
    [[nodiscard]] static T GetRandomExcluding(const std::vector<T>& list, Predicate match) {
        return GetRandom(ZRWhere(list, match));
    }

    // Weighted pick; weights needs an entry per element (a shorter one is logged and gives the
    // default value).
    template <typename T>
    [[nodiscard]] static T GetRandomWithWeights(const std::vector<T>& list, const std::vector<float>& weights) {
        if (list.empty()) return T{};
        if (weights.size() < list.size()) {
            LogError("GetRandomWithWeights needs a weight for every element");
            return T{};
        }
        float total = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) total += weights[i];
        const float drawn = ZRCore::Random::Range(0.0f, total);
        float sum = 0.0f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            sum += weights[i];
            if (sum >= drawn) return list[i];
        }
        return list.front();
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        ZRGameplay::Shuffle(list);
    }

    template <typename T>
    [[nodiscard]] static bool IsValidIndex(const std::vector<T>& list, int index) noexcept {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    // 0 for an index beyond the list.
    template <typename T>
    [[nodiscard]] static int WrapIndex(const std::vector<T>& list, int index) noexcept {
        return index < static_cast<int>(list.size()) ? index : 0;
    }
    // The last index for one beyond the list.
    template <typename T>
    [[nodiscard]] static int ClampIndex(const std::vector<T>& list, int index) noexcept {
        return index >= static_cast<int>(list.size()) ? static_cast<int>(list.size()) - 1 : index;
    }
    template <typename T>
    [[nodiscard]] static bool CheckList(const std::vector<T>& list) noexcept {
        return !list.empty();
    }
    // No element missing or destroyed (elements test true while their object lives).
    template <typename T>
    [[nodiscard]] static bool AreAllItemsValid(const std::vector<T>& list) {
        return std::all_of(list.begin(), list.end(), [](const T& item) { return static_cast<bool>(item); });
    }
    template <typename T>
    [[nodiscard]] static bool Contains(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
    template <typename T>
    static bool AddIfUnique(std::vector<T>& list, const T& element) {
        if (Contains(list, element)) return false;
        list.push_back(element);
        return true;
    }

    template <typename T, typename Predicate>
    [[nodiscard]] static T ZRFindFirstOrDefault(const std::vector<T>& list, Predicate match) {
        const auto found = std::find_if(list.begin(), list.end(), match);
        return found == list.end() ? T{} : *found;
    }
    template <typename T, typename Predicate>
    [[nodiscard]] static std::vector<T> ZRWhere(const std::vector<T>& list, Predicate match) {
        std::vector<T> matching;
        std::copy_if(list.begin(), list.end(), std::back_inserter(matching), match);
        return matching;
    }

    template <typename T>
    [[nodiscard]] static T LastItem(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    // Removes the first element equal to the last one, which with repeated values need not be the
    // last slot.
    template <typename T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) return T{};
        T last = list.back();
        list.erase(std::find(list.begin(), list.end(), last));
        return last;
    }
    // The new count.
    template <typename T>
    static int Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return static_cast<int>(list.size());
    }
    template <typename T>
    static int Unshift(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
        return static_cast<int>(list.size());
    }

    // The elements at start .. end - 1; empty, logged, when either bound lies beyond the list.
    template <typename T>
    [[nodiscard]] static std::vector<T> Split(const std::vector<T>& list, int start, int end) {
        if (start > static_cast<int>(list.size()) || end > static_cast<int>(list.size())) {
            LogError("Start or end out of range of list.");
            return {};
        }
        if (start < 0 || end <= start) return {};
        return std::vector<T>(list.begin() + start, list.begin() + end);
    }
    template <typename T>
    static std::vector<T>& Concatenate(std::vector<T>& list, const std::vector<T>& listToAdd) {
        list.insert(list.end(), listToAdd.begin(), listToAdd.end());
        return list;
    }
    template <typename T>
    static std::vector<T>& ConcatAndClear(std::vector<T>& list, std::vector<T>& listToAdd) {
        Concatenate(list, listToAdd);
        listToAdd.clear();
        return list;
    }
    template <typename T>
    static void Fill(std::vector<T>& list, const T& item) {
        std::fill(list.begin(), list.end(), item);
    }
    // Indexes start .. end inclusive, only when neither bound lies beyond the list.
    template <typename T>
    static void Fill(std::vector<T>& list, const T& item, int start, int end) {
        const int count = static_cast<int>(list.size());
        if (start < 0 || start > count || end > count) return;
        for (int i = start; i <= end && i < count; ++i) list[static_cast<std::size_t>(i)] = item;
    }
    // Keeps the first of each value, in order.
    template <typename T>
    static void RemoveDuplicates(std::vector<T>& list) {
        std::vector<T> unique;
        for (const T& item : list)
            if (!Contains(unique, item)) unique.push_back(item);
        list = std::move(unique);
    }

    // Logs the text form of each present element under the system: texts and numbers as they are,
    // scene objects by name.
    template <typename T>
    static void DebugLog(const std::vector<T>& list, int system, ZRCore::Debugging::Debugger::Colour colour) {
        for (const T& item : list)
            if (IsPresent(item)) ZRCore::Debugging::Debugger::Log(TextForm(item), system, colour);
    }
    // Destroys the objects from the last to the first, then empties the list; a missing one is
    // logged by its index.
    template <typename T>
    static void DestroyAllAndClear(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (IsPresent(list[i]))
                engine::Object::Destroy(&*list[i]);
            else
                LogError("Item: " + std::to_string(i) + " was null.");
        }
        list.clear();
    }

private:
    // Handles (pointers, scene-object handles) are present while they hold something; values always.
    template <typename T>
    [[nodiscard]] static bool IsPresent(const T& item) {
        if constexpr (!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
            return static_cast<bool>(item);
        else
            return true;
    }
    template <typename T>
    [[nodiscard]] static std::string TextForm(const T& item) {
        if constexpr (requires { item->name(); })
            return item->name();
        else
            return ZRCore::ToString(item);
    }

    [[nodiscard]] static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(ZRCore::Random::Range(0, static_cast<int>(count)));
    }
    static std::vector<int>& RandomExcludingIndexCache();
    static void LogError(const std::string& text);
};

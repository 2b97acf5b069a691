#pragma once
// The names of the simulated opponents: a general list of short first names and nicknames, some in
// Chinese, Japanese or Korean script, and a restricted list in plain Latin letters, both read once
// from NAME_LISTS when first used and kept for the whole process. Each list is read in turn from a
// cursor of its own that wraps at the list's end, so a list of n names gives every name once in n
// reads. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/records/Reflection.h"

class RandomAINameManager {
public:
    static constexpr std::string_view NAME_LISTS = "Configs/AINameLists";

    struct NameLists {
        std::vector<std::string> nameList;
        std::vector<std::string> nameListRestricted;

        ZR_FIELDS(nameList, nameListRestricted)
    };

    RandomAINameManager() = delete;

    // The general list's name at its cursor, then the cursor moves on; empty without names.
    [[nodiscard]] static std::string GetRandomName();
    // The same for the restricted list.
    [[nodiscard]] static std::string GetRandomNameRestricted();
    // Reseeds the engine's random generator with a seed above 0, then shuffles both lists in
    // place; the cursors stay where they are.
    static void ShuffleList(int newSeed);

private:
    struct Pool {
        std::vector<std::string> names;
        std::size_t cursor = 0;

        [[nodiscard]] std::string Next();
    };

    // The lists, read on first use.
    [[nodiscard]] static Pool& General();
    [[nodiscard]] static Pool& Restricted();
    [[nodiscard]] static const NameLists& Shipped();
};

/*
 * Hands out opponent names from two pools, each filled on first use from lists loaded once, and
 * moves a pool's cursor on with every name.
 */
#include "game/screens/leaderboard/RandomAINameManager.h"

#include "game/extensions/ListExtensions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/maths/Random.h"

std::string RandomAINameManager::Pool::Next() {
    // Also keeps the modulo below from dividing by zero.
    if (names.empty()) return {};
    std::string name = names[cursor];
    cursor = (cursor + 1) % names.size();
    return name;
}

const RandomAINameManager::NameLists& RandomAINameManager::Shipped() {
    static const NameLists lists = [] {
        const auto loaded = engine::Resources::Load<NameLists>(NAME_LISTS);
        return loaded ? *loaded : NameLists{};
    }();
    return lists;
}

RandomAINameManager::Pool& RandomAINameManager::General() {
    // The pool copies the list, so shuffling reorders this copy and leaves the loaded one as it
    // was read.
    static Pool pool{Shipped().nameList};
    return pool;
}

RandomAINameManager::Pool& RandomAINameManager::Restricted() {
    static Pool pool{Shipped().nameListRestricted};
    return pool;
}

std::string RandomAINameManager::GetRandomName() { return General().Next(); }

std::string RandomAINameManager::GetRandomNameRestricted() { return Restricted().Next(); }

void RandomAINameManager::ShuffleList(int newSeed) {
    if (newSeed > 0) ZRCore::Random::InitState(newSeed);
    // Since the cursor stays put, a name already given can come up again soon after a shuffle.
    ListExtensions::Shuffle(General().names);
    ListExtensions::Shuffle(Restricted().names);
}

/*
 * Keeps each change of a balance or item count as a record, both in an in-memory tree grouped by
 * object key and in the preferences store, and answers balances as sums over the tree. Loading has
 * to come first: it restores the counter and rebuilds the trees, while an unloaded manager would
 * start at index 1 again and write over the stored records. Adding a change either extends the
 * last record or writes a new one, then recomputes the cached sum of that key.
 */
#include "sdk/economy/Ledger/MutationHistoryManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <limits>

#include "platform/engine/Format.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Market/MarketEvents.h"

namespace ZRVorna {

namespace {

using engine::PlayerPrefs;
using ZRCore::Debugging::Debugger;

constexpr std::int64_t INT32_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();

// Takes 64 bits so that the sum of two 32-bit amounts can be tested before it is narrowed.
[[nodiscard]] bool FitsInt32(std::int64_t value) { return value >= INT32_LOW && value <= INT32_HIGH; }

}  // namespace

std::string MutationHistoryManager::RecordKey(std::int32_t index) { return std::string(TRANSACTION) + std::to_string(index); }

std::vector<std::int32_t> MutationHistoryManager::StoredRecordIndexes() {
    std::vector<std::int32_t> indexes;
    for (const std::string& key : PlayerPrefs::KeysWithPrefix(TRANSACTION)) {
        const std::string_view digits = std::string_view(key).substr(TRANSACTION.size());
        std::int32_t index = 0;
        // Comparing with the rebuilt key drops spellings that parse but are never written: "007"
        // reads as 7, whose own key ends in "7".
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Only the key a record of that index is written under ("transhist_transaction_id" is none).
        if (error == std::errc() && end == digits.data() + digits.size() && key == RecordKey(index))
            indexes.push_back(index);
    }
    // The load takes the last element as the highest index. Sorting the numbers puts 2 before 10,
    // which sorting the keys as text would not.
    std::ranges::sort(indexes);
    return indexes;
}

void MutationHistoryManager::LoadMutationTreeFromDisk() {
    m_currentMutationIndex = PlayerPrefs::GetInt(MUTATION_INDEX, 1);
    m_lastMutationIndexSent = PlayerPrefs::GetInt(LAST_MUTATION_INDEX, 0);
    // The cached sums go together with the trees; a sum left from before a reload would be
    // answered in place of the reloaded records.
    m_bankMutationTree.clear();
    m_inventoryMutationTree.clear();
    m_bankMutationValue.clear();
    m_inventoryMutationValue.clear();
    // The stored records are visited, not every index below the counter: a damaged counter near
    // the end of the 32-bit range once made the load look up two billion absent keys.
    const std::vector<std::int32_t> indexes = StoredRecordIndexes();
    // The highest index known to be in use, whether already sent or still stored. With records 1
    // to 3 stored and 0 sent, the counter may be 4 at most, so a counter of 9 is set back to 4.
    // The 64-bit type keeps the + 1 from overflowing.
    const std::int64_t lastWritten =
        std::max<std::int64_t>(m_lastMutationIndexSent, indexes.empty() ? 0 : indexes.back());
    if (m_currentMutationIndex > lastWritten + 1) {
        const auto recovered = static_cast<std::int32_t>(std::min(lastWritten + 1, INT32_HIGH));
        Debugger::Error(ZRCore::Format("MutationHistoryManager: the counter '{0}' is {1}, beyond every record; it is "
                                       "damaged, and new records continue from {2}",
                                       MUTATION_INDEX, m_currentMutationIndex, recovered));
        m_currentMutationIndex = recovered;
        PlayerPrefs::SetInt(MUTATION_INDEX, m_currentMutationIndex);
    }
    for (const std::int32_t index : indexes) {
        // With 2 as the last index sent and the counter at 5, only the records 3 and 4 are loaded.
        if (index <= m_lastMutationIndexSent || index >= m_currentMutationIndex) continue;
        const std::string key = RecordKey(index);
        const std::optional<Mutation> mutation = Mutation::FromJson(PlayerPrefs::GetString(key));
        if (!mutation) {
            // Kept in the store as it is, for whoever can read it; its amount counts nowhere.
            Debugger::Error(ZRCore::Format("MutationHistoryManager: the record '{0}' could not be read and is skipped", key));
            continue;
        }
        AddToTree(*mutation);
    }
}

void MutationHistoryManager::AddToTree(const Mutation& mutation) {
    if (mutation.type.empty()) return;
    // TreeOf takes everything other than BANK for inventory, so an unknown value has to be stopped
    // here or it would count as items.
    if (mutation.objectType != ObjectType::BANK && mutation.objectType != ObjectType::INVENTORY) {
        Debugger::Error(ZRCore::Format("MutationHistoryManager: the record {0} has an unknown object type {1} and is "
                                       "skipped",
                                       mutation.mutationIndex, static_cast<std::int32_t>(mutation.objectType)));
        return;
    }
    TreeOf(mutation.objectType)[mutation.objectKey].push_back(mutation);
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, std::int32_t amount,
                                               const std::string& description) {
    // AddMutation does not test for 0 itself; this check keeps empty changes out of the ledger.
    if (amount == 0) return false;
    return AddMutation(ObjectType::BANK, std::string(TYPE_TRANSACTION), currencyId, amount, description);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, std::int32_t amount) {
    if (amount == 0) return false;
    return AddMutation(ObjectType::INVENTORY, std::string(TYPE_TRANSACTION), inventoryCode, amount, std::string());
}

// Call only after NeedsNewRecord has answered false. Without a last record the lookup would insert
// an empty list, and back() needs an element.
Mutation& MutationHistoryManager::LastRecord() { return TreeOf(m_lastMutationType)[m_lastMutationKey].back(); }

// Decides whether an amount gets a record of its own. Item changes, negative amounts and the first
// change of a run do; any other amount joins the last record if that one is a bank record of the
// same currency and mutation type.
bool MutationHistoryManager::NeedsNewRecord(ObjectType type, const std::string& mutationType,
                                            const std::string& objectkey, std::int32_t amount) const {
    if (type == ObjectType::INVENTORY || amount < 0 || !m_lastMutationIsValid) return true;
    if (m_lastMutationType != ObjectType::BANK || m_lastMutationKey != objectkey) return true;
    // Dereferenced without a test: the checks above leave only a key whose record AddMutation has
    // put into the bank tree, so their order matters. For the range check below, a last amount of
    // 2147483000 plus 1000 exceeds 2147483647 and starts a new record.
    const Mutation& last = m_bankMutationTree.find(objectkey)->second.back();
    // A merge that would leave the 32-bit range starts a record of its own instead.
    return last.type != mutationType || !FitsInt32(std::int64_t{last.amount} + amount);
}

bool MutationHistoryManager::AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectkey,
                                         std::int32_t amount, const std::string& description) {
    if (NeedsNewRecord(type, mutationType, objectkey, amount)) {
        // The counter has no next value: a record here would leave the next one no index.
        if (m_currentMutationIndex == INT32_HIGH) {
            Debugger::Error(ZRCore::Format("MutationHistoryManager: no index is left for a record of {0} {1}", amount,
                                           objectkey));
            return false;
        }
        Mutation mutation;
        mutation.mutationIndex = m_currentMutationIndex;
        mutation.amount = amount;
        mutation.type = mutationType;
        // Only bank records get the placeholder; an inventory record keeps its empty description.
        mutation.description = description.empty() && type == ObjectType::BANK ? std::string(NO_DESCRIPTION) : description;
        mutation.objectType = type;
        mutation.objectKey = objectkey;
        Debugger::Log(ZRCore::Format("Added mutation:{0} objectKey:{1} amount:{2}", mutation.mutationIndex, objectkey,
                                     amount),
                      SharedSystems::MUTATION_HISTORY);
        AddToTree(mutation);
        PlayerPrefs::SetString(RecordKey(mutation.mutationIndex), mutation.ToJson());
        // The counter is the index of the next record. The load ignores records at or above it, so
        // it has to advance with every record written.
        ++m_currentMutationIndex;
        PlayerPrefs::SetInt(MUTATION_INDEX, m_currentMutationIndex);
        // Makes this record the merge target. An inventory record takes that place too, so the
        // next bank gain after it starts a new record.
        m_lastMutationType = type;
        m_lastMutationKey = objectkey;
        m_lastMutationIsValid = true;
    } else {
        // The merged record keeps its index and is rewritten under the same key, so the counter
        // stays. A gain of 50 "win" followed by 20 "bonus" is stored as 70 "win;bonus".
        Mutation& last = LastRecord();
        last.amount += amount;
        last.description += ";" + description;
        PlayerPrefs::SetString(RecordKey(last.mutationIndex), last.ToJson());
    }
    // The sum is refreshed before the event goes out, so a subscriber that asks for the balance
    // gets the new one.
    if (type == ObjectType::BANK) {
        CalculateBankMutation(objectkey);
        MarketEvents::SendEventCurrencyUpdate();
    } else {
        CalculateInventoryMutation(objectkey);
    }
    return true;
}

std::int32_t MutationHistoryManager::Sum(const Tree& tree, const std::string& key) {
    const auto found = tree.find(key);
    if (found == tree.end()) return 0;
    // Summed wide: records read from a damaged store may add up beyond the 32-bit range.
    std::int64_t sum = 0;
    for (const Mutation& mutation : found->second) sum += mutation.amount;
    // Stops at the limits instead of wrapping: two records of 2000000000 give 2147483647.
    return static_cast<std::int32_t>(std::clamp(sum, INT32_LOW, INT32_HIGH));
}

// A currency without records is cached as 0. That entry does not go stale, because AddMutation
// recomputes it with the next change.
std::int32_t MutationHistoryManager::GetBankMutation(const std::string& currencyId) {
    const auto cached = m_bankMutationValue.find(currencyId);
    return cached != m_bankMutationValue.end() ? cached->second : CalculateBankMutation(currencyId);
}

std::int32_t MutationHistoryManager::GetInventoryMutation(const std::string& inventoryCode) {
    const auto cached = m_inventoryMutationValue.find(inventoryCode);
    return cached != m_inventoryMutationValue.end() ? cached->second : CalculateInventoryMutation(inventoryCode);
}

std::int32_t MutationHistoryManager::GetInventoryItemBalance(const std::string& code) const {
    return Sum(m_inventoryMutationTree, code);
}

// Sums the records anew and replaces the cached value, whether or not one exists.
std::int32_t MutationHistoryManager::CalculateBankMutation(const std::string& currencyId) {
    return m_bankMutationValue[currencyId] = Sum(m_bankMutationTree, currencyId);
}

std::int32_t MutationHistoryManager::CalculateInventoryMutation(const std::string& inventoryCode) {
    return m_inventoryMutationValue[inventoryCode] = Sum(m_inventoryMutationTree, inventoryCode);
}

}  // namespace ZRVorna

#pragma once
// The currency ledger behind the market and the ledger bank. Every change of a currency balance
// or an item count is a transaction record, kept directly in the preferences store as one JSON
// text per record under "transhist_transaction_" and its index; balances are never stored, they
// are the sums of the records. The records reach the disk with the next save of the store, all of
// one save together.
//
// Consecutive positive amounts of one currency in one run are merged into the last record (its
// description grows by ";" and the new one); spending always starts a new record. Records at or
// below "last_transhist_transaction_id" are not loaded. A counter beyond every stored record is
// damage: it is logged and set back to follow the last record.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/economy/Ledger/Mutation.h"

namespace ZRVorna {

class MutationHistoryManager {
public:
    using ObjectType = Mutation::ObjectType;

    static constexpr std::string_view TYPE_TRANSACTION = "transaction";
    static constexpr std::string_view MUTATION_INDEX = "transhist_transaction_id";
    static constexpr std::string_view LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr std::string_view TRANSACTION = "transhist_transaction_";
    // The description of a bank record added without one.
    static constexpr std::string_view NO_DESCRIPTION = "none";

    void LoadMutationTreeFromDisk();
    void Initialise() { LoadMutationTreeFromDisk(); }

    // An amount of 0 records nothing and answers false.
    bool DoBankTransaction(const std::string& currencyId, std::int32_t amount, const std::string& description);
    bool DoInventoryTransaction(const std::string& inventoryCode, std::int32_t amount);
    bool AddMutation(ObjectType type, const std::string& mutationType, const std::string& objectkey,
                     std::int32_t amount, const std::string& description);

    // Cached sums, filled on first use.
    [[nodiscard]] std::int32_t GetBankMutation(const std::string& currencyId);
    [[nodiscard]] std::int32_t GetInventoryMutation(const std::string& inventoryCode);
    // The sum of the item's records, not cached.
    [[nodiscard]] std::int32_t GetInventoryItemBalance(const std::string& code) const;
    std::int32_t CalculateBankMutation(const std::string& currencyId);
    std::int32_t CalculateInventoryMutation(const std::string& inventoryCode);

private:
    using Tree = std::map<std::string, std::vector<Mutation>, std::less<>>;

    [[nodiscard]] static std::string RecordKey(std::int32_t index);
    // The indexes of the records the store holds, ascending.
    [[nodiscard]] static std::vector<std::int32_t> StoredRecordIndexes();
    [[nodiscard]] static std::int32_t Sum(const Tree& tree, const std::string& key);
    [[nodiscard]] bool NeedsNewRecord(ObjectType type, const std::string& mutationType, const std::string& objectkey,
                                      std::int32_t amount) const;
    void AddToTree(const Mutation& mutation);
    [[nodiscard]] Tree& TreeOf(ObjectType type) { return type == ObjectType::BANK ? m_bankMutationTree : m_inventoryMutationTree; }
    [[nodiscard]] Mutation& LastRecord();

    Tree m_bankMutationTree;
    Tree m_inventoryMutationTree;
    // The key and index of the last record created in this run, the target of merges.
    ObjectType m_lastMutationType = ObjectType::BANK;
    std::string m_lastMutationKey;
    bool m_lastMutationIsValid = false;
    std::map<std::string, std::int32_t, std::less<>> m_bankMutationValue;
    std::map<std::string, std::int32_t, std::less<>> m_inventoryMutationValue;
    std::int32_t m_lastMutationIndexSent = 0;
    std::int32_t m_currentMutationIndex = 1;
};

}  // namespace ZRVorna

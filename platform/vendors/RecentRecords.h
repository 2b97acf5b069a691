#pragma once
// The latest records of a kind that a vendor stand-in keeps in memory for tests and the host to
// read. Stand-ins are asked all run long (the crash keys are written every second), so memory keeps
// only the last LIMIT records; the stand-in's record file keeps every one.

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace vendors {

template <typename T>
class RecentRecords {
public:
    static constexpr std::size_t LIMIT = 256;

    void Add(T record) {
        if (m_records.size() == LIMIT) m_records.pop_front();
        m_records.push_back(std::move(record));
    }
    // Oldest first.
    [[nodiscard]] std::vector<T> Items() const { return {m_records.begin(), m_records.end()}; }

private:
    std::deque<T> m_records;
};

}  // namespace vendors

// The entry table both older model tables keep: a fixed number of entries addressed by index, each
// with an in-use flag and a reference count, and the end that frees every entry whatever its count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Entry>
class ModelSlotTable {
public:
    void Allocate(unsigned count) {
        if (allocated_) return;
        entries_.assign(count, Entry{});
        allocated_ = true;
    }

    // Every entry released through `release(handle)` with its count forced to one, then the table freed.
    template <class ReleaseFn>
    void Free(ReleaseFn release) {
        if (!allocated_) return;
        for (uint32_t i = 0; i < entries_.size(); ++i) {
            entries_[i].references = 1;
            release(static_cast<int32_t>(i));
        }
        entries_.clear();
        entries_.shrink_to_fit();
        allocated_ = false;
    }

    bool IsAllocated() const { return allocated_; }
    uint32_t Count() const { return static_cast<uint32_t>(entries_.size()); }

    // nullptr for a handle outside the table (-1 among them).
    Entry* Get(int32_t handle) {
        if (handle < 0 || static_cast<size_t>(handle) >= entries_.size()) return nullptr;
        return &entries_[static_cast<size_t>(handle)];
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    bool allocated_ = false;
};

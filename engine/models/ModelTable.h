// The entry table behind a model module: one block of entries, each a model object and its reference
// count, allocated when the module starts and freed when it ends.
#pragma once

class ModelTable {
  public:
    // Allocates `entries` entries; a table that already exists is kept. False when it cannot be had.
    bool Allocate(unsigned entries);
    // Frees the table; nothing when it was never allocated.
    void Free();
    bool IsAllocated() const { return table_ != nullptr; }

  private:
    struct Entry {
        void* model;
        int refs;
    };
    Entry* table_ = nullptr;
};

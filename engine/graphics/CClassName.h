// A class identity for the model classes: a 32-byte record holding the class name, built once per
// class by a static initialiser. Two identities are the same when they are the same record.
#pragma once

#include <cstddef>

class CClassName {
  public:
    static constexpr size_t kSize = 32;

    explicit CClassName(const char* name);
    CClassName(const CClassName&) = delete;
    CClassName& operator=(const CClassName&) = delete;

    const char* GetName() const { return name_; }
    bool IsSame(const CClassName& other) const { return this == &other; }

  private:
    char name_[kSize] = {};
};

// One lock per engine module: its create and release operations hold it; per-object operations take
// none. Re-entrant, so a module may call its own locked functions.
#pragma once

#include "platform/win/Sync.h"

class CCriticalSection {
public:
    CCriticalSection() = default;
    virtual ~CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Enter() { cs_.Enter(); }
    void Leave() { cs_.Leave(); }

private:
    plat::win::CriticalSection cs_;
};

// Holds a module lock for a scope.
class CCriticalSectionLock {
public:
    explicit CCriticalSectionLock(CCriticalSection& cs) : cs_(cs) { cs_.Enter(); }
    ~CCriticalSectionLock() { cs_.Leave(); }
    CCriticalSectionLock(const CCriticalSectionLock&) = delete;
    CCriticalSectionLock& operator=(const CCriticalSectionLock&) = delete;

private:
    CCriticalSection& cs_;
};

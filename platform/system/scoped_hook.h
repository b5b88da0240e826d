// A hook set for the life of a scope: the previous one comes back when the scope ends.
#pragma once

#include <utility>

namespace platform {

// For hooks kept in a process-wide static and set through a function that returns the previous hook
// (the fault and error-report hooks, the shell's end of the run). A test that fails returns early
// from its function; the destructor still puts the previous hook back, so no hook outlives what it
// refers to.
template <typename Hook, Hook (*setHook)(Hook)> class ScopedHook {
public:
    explicit ScopedHook(Hook hook)
        : m_previous(setHook(std::move(hook)))
    {
    }
    ~ScopedHook() { setHook(std::move(m_previous)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook m_previous;
};

} // namespace platform

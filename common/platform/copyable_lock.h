#pragma once
#include <mutex>

namespace tw {

// A recursive lock for objects that may be copied or moved: a copy gets a
// lock of its own (what is locked is the object's state, never shared
// between copies).
class CopyableLock {
  public:
    CopyableLock() = default;
    CopyableLock(const CopyableLock&) {}
    CopyableLock& operator=(const CopyableLock&) { return *this; }
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

  private:
    std::recursive_mutex mutex_;
};

}  // namespace tw

#pragma once
// One running copy of the game per data folder: an advisory lock (flock) on "<dataDir>/store.lock",
// held for as long as the object lives. The kernel drops it when the process ends, however it ends, so
// a killed game never leaves a stale lock behind. The lock file itself is never deleted (deleting it
// would let two copies lock two different files).
#include <filesystem>
#include <memory>
#include <string>

class StoreLock {
  public:
    static constexpr const char* kFileName = "store.lock";

    enum class State {
        Held,      // this process is the one copy on the folder
        Taken,     // another process holds it
        Unusable,  // the lock file cannot be created or opened (a read-only or foreign folder)
    };

    // Tries once, without waiting.
    static std::unique_ptr<StoreLock> acquire(const std::filesystem::path& dataDir);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    // Why the lock is not held (for the log); empty when it is.
    const std::string& reason() const { return reason_; }

  private:
    StoreLock() = default;
    int fd_ = -1;
    State state_ = State::Unusable;
    std::string reason_;
};

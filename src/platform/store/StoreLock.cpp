#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<StoreLock> StoreLock::acquire(const std::filesystem::path& dataDir) {
    std::unique_ptr<StoreLock> lock(new StoreLock());
    const std::filesystem::path file = dataDir / kFileName;
    // O_CLOEXEC: a program the game starts must not inherit the lock.
    lock->fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock->fd_ < 0) lock->fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // flock works read-only too
    if (lock->fd_ < 0) {
        lock->reason_ = file.string() + ": " + std::strerror(errno);
        return lock;
    }
    if (::flock(lock->fd_, LOCK_EX | LOCK_NB) == 0) {
        lock->state_ = State::Held;
        return lock;
    }
    const int err = errno;
    lock->state_ = err == EWOULDBLOCK ? State::Taken : State::Unusable;
    lock->reason_ = file.string() + ": " + std::strerror(err);
    ::close(lock->fd_);
    lock->fd_ = -1;
    return lock;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

#pragma once
// The store file, with the process killed at its n-th write, as a phone may end the game at any moment.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/Log.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "platform/store/StoreBackend.h"

class KilledAtWrite : public StoreBackend {
  public:
    KilledAtWrite(std::unique_ptr<SqliteStore> file, int n) : file_(std::move(file)), n_(n) {}
    std::optional<int> getInt(std::string_view k) override { return file_->getInt(k); }
    std::optional<std::string> getString(std::string_view k) override { return file_->getString(k); }
    bool hasKey(std::string_view k) override { return file_->hasKey(k); }
    void setInt(std::string_view k, int v) override {
        file_->setInt(k, v);
        count();
    }
    void setString(std::string_view k, std::string_view v) override {
        file_->setString(k, v);
        count();
    }
    void save() override { file_->save(); }
    void begin() override { file_->begin(); }
    void commit() override { file_->commit(); }
    void rollback() override { file_->rollback(); }
    std::string describe() const override { return file_->describe(); }

  private:
    void count() {
        if (++writes_ == n_) kill(getpid(), SIGKILL);
    }
    std::unique_ptr<SqliteStore> file_;
    int n_;
    int writes_ = 0;
};

// Runs `act` in a child process on the store in `dir`, killed with SIGKILL right after its n-th write
// (it ends normally when it writes less). The caller's store and singletons are closed and dropped
// first, as a new start of the game would find them. Returns the child's wait status.
template <typename ResetSingletons>
int runKilledAtWrite(const std::filesystem::path& dir, int n, const std::function<void()>& act,
                     ResetSingletons resetSingletons) {
    Store::close();
    resetSingletons();
    const pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        Store::setBackend(std::make_shared<KilledAtWrite>(SqliteStore::open(dir / Store::kFileName), n));
        act();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

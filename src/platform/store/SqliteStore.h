#pragma once
// The store on an SQLite file in write-ahead-log mode. Every write outside a transaction is committed
// (and synced) before the call returns, so a process that is killed loses nothing it wrote. Keys and
// values only ever reach SQLite as bound parameters.
//
// A file that SQLite cannot read as a database, or that fails its integrity check, is renamed to
// "<file>.damaged-YYYYMMDD-HHMMSS" (its -wal and -shm companions likewise) and a fresh store is started
// in its place; the old file is never deleted. The same happens when damage shows up later, mid-run.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/store/StoreBackend.h"

class SqliteStore : public StoreBackend {
  public:
    // Opens or creates the file (not its folder). Nothing when no usable store can be had there (for
    // example the folder is not writable or another process holds the file locked); the reason is logged.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<int> getInt(std::string_view key) override;
    std::optional<std::string> getString(std::string_view key) override;
    bool hasKey(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void save() override;
    void begin() override;
    void commit() override;
    void rollback() override;
    std::string describe() const override { return file_.string(); }

    const std::filesystem::path& file() const { return file_; }
    // Where the latest damaged file was moved to, if this store ever set one aside.
    const std::optional<std::filesystem::path>& setAsidePath() const { return setAside_; }

  private:
    enum class OpenResult { Ok, Damaged, Failed };
    explicit SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

    OpenResult tryOpen(std::string& reason);
    void closeDb();
    bool moveAside(const std::string& reason);
    // After a failed step: sets a damaged file aside and starts afresh; logs anything else.
    void failed(int rc, const char* what);
    bool ensureOpen();
    // Runs a prepared statement that returns no rows, then resets it.
    bool run(sqlite3_stmt* stmt, const char* what);
    sqlite3_stmt* prepare(const char* sql, std::string& reason);
    bool bindKey(sqlite3_stmt* stmt, std::string_view key);

    std::filesystem::path file_;
    std::optional<std::filesystem::path> setAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* savepoint_ = nullptr;
    sqlite3_stmt* release_ = nullptr;
    sqlite3_stmt* rollbackTo_ = nullptr;
    int depth_ = 0;  // open transactions
};

#pragma once
// The store on an SQLite file in write-ahead-log mode. Every write outside a transaction is committed
// (and synced) before the call returns, so a process that is killed loses nothing it wrote. Keys and
// values only ever reach SQLite as bound parameters.
//
// A file that SQLite cannot read as a database, or that fails its integrity check, is renamed to
// "<file>.damaged-YYYYMMDD-HHMMSS" (its -wal and -shm companions likewise) and a fresh store is started
// in its place; the old file is never deleted. The same happens when damage shows up later, mid-run.
//
// A file that can be read but not written (a read-only folder or file, a full disk, another copy of the
// game on the same folder) is opened read-only: the saved progress reads as usual, this run's writes
// are kept in memory on top of it (so the run plays normally) and nothing reaches the file. A write
// that fails later for the same reasons switches to the same mode, its open transaction with it.
// Permission errors are never taken for damage: such a file is left where it is.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/store/StoreBackend.h"

class MemoryStore;

class SqliteStore : public StoreBackend {
  public:
    // Opens or creates the file (not its folder), read-only when it cannot be written or when
    // `readOnlyReason` is given (the store then writes nothing and says that reason). Nothing when the
    // file can be read neither way; the reason is logged and, when given, put in `failure`.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file,
                                             std::string readOnlyReason = {}, std::string* failure = nullptr);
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
    std::string readOnlyReason() const override { return readOnlyReason_; }

    const std::filesystem::path& file() const { return file_; }
    // Where the latest damaged file was moved to, if this store ever set one aside.
    const std::optional<std::filesystem::path>& setAsidePath() const { return setAside_; }

  private:
    enum class OpenResult { Ok, Damaged, Failed };
    using Value = std::variant<int, std::string>;
    explicit SqliteStore(std::filesystem::path file);

    OpenResult tryOpen(std::string& reason);
    // The file for reading only; `immutable` for a folder where not even SQLite's -shm index can be made.
    OpenResult tryOpenReadOnly(std::string& reason, bool immutable);
    // From now on writes stay in memory; the open transaction moves there whole.
    void goReadOnly(std::string why);
    void write(std::string_view key, const Value& value);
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
    int depth_ = 0;  // open transactions on the file
    // What the latest opening attempt met: SQLite's code and the system's errno, and the errno of a file
    // this user may not read.
    int lastRc_ = 0;
    int lastErrno_ = 0;
    int readErrno_ = 0;

    // Read-only: what this run wrote, over the file's values; and why nothing reaches the file.
    std::unique_ptr<MemoryStore> overlay_;
    std::string readOnlyReason_;
    // The writes of the open transaction on the file, and where each nested level began, so a switch
    // to read-only mid-transaction keeps them.
    std::vector<std::pair<std::string, Value>> txWrites_;
    std::vector<size_t> txMarks_;
};

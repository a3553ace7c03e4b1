#include "platform/store/SqliteStore.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"

namespace fs = std::filesystem;

namespace {

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string stamp() {
    const DateTime now = Clock::now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(),
                  now.hour(), now.minute(), now.second());
    return buf;
}

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.string() + suffix);
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    std::string reason;
    OpenResult r = store->tryOpen(reason);
    if (r == OpenResult::Damaged) {
        if (!store->moveAside(reason)) return nullptr;
        r = store->tryOpen(reason);
    }
    if (r != OpenResult::Ok) {
        Log::error("store: cannot open {}: {}", file.string(), reason);
        store->closeDb();
        return nullptr;
    }
    return store;
}

SqliteStore::~SqliteStore() {
    closeDb();
}

sqlite3_stmt* SqliteStore::prepare(const char* sql, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

SqliteStore::OpenResult SqliteStore::tryOpen(std::string& reason) {
    closeDb();
    std::error_code ec;
    const bool existed = fs::exists(file_, ec);
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDb();
        // A file that is there but cannot be opened is unreadable; a missing one means the folder is the
        // problem, and moving nothing aside would not help.
        return existed && (rc & 0xff) == SQLITE_CANTOPEN ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game may hold a write lock for a moment.
    sqlite3_busy_timeout(db_, 2000);

    // The first statement that reads the file tells whether it is a database at all.
    auto exec = [&](const char* sql) {
        char* err = nullptr;
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) reason = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return rc == SQLITE_OK;
    };
    auto classify = [&] { return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed; };

    std::string journal;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        journal = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rc = SQLITE_OK;
    } else {
        reason = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) return classify();
    if (journal != "wal")
        Log::warn("store: {} runs in journal mode '{}' instead of WAL", file_.string(), journal);

    // FULL syncs the log at every commit, so a write survives a power cut as well as a killed process.
    if (!exec("PRAGMA synchronous=FULL")) return classify();

    stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const std::string verdict = text ? text : "";
        rc = SQLITE_OK;
        if (verdict != "ok") {
            reason = "integrity check: " + verdict;
            rc = SQLITE_CORRUPT;
        }
    } else if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) return classify();

    // The value column has no declared type, so integers stay integers and texts stay texts.
    if (!exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
        return classify();

    select_ = prepare("SELECT value FROM entries WHERE key = ?1", reason);
    upsert_ = prepare(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
        "excluded.value",
        reason);
    savepoint_ = prepare("SAVEPOINT store_tx", reason);
    release_ = prepare("RELEASE store_tx", reason);
    rollbackTo_ = prepare("ROLLBACK TO store_tx", reason);
    if (!select_ || !upsert_ || !savepoint_ || !release_ || !rollbackTo_) {
        // A database, but not laid out as a store (an "entries" table of another shape).
        reason = "not a store file: " + reason;
        return OpenResult::Damaged;
    }
    if (sqlite3_db_readonly(db_, "main") == 1)
        Log::error("store: {} is read-only; progress of this run will not be saved", file_.string());
    return OpenResult::Ok;
}

void SqliteStore::closeDb() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &savepoint_, &release_, &rollbackTo_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
}

bool SqliteStore::moveAside(const std::string& reason) {
    closeDb();
    const std::string base = file_.string() + ".damaged-" + stamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file_, target, ec);
    if (ec) {
        Log::error("store: {} is damaged ({}) and could not be moved aside: {}", file_.string(), reason,
                   ec.message());
        return false;
    }
    // The log and index files belong to the damaged file; they keep its new name so the pair still opens.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file_, companion);
        std::error_code cec;
        if (fs::exists(from, cec)) fs::rename(from, withSuffix(target, companion), cec);
    }
    setAside_ = target;
    Log::error("store: {} is damaged ({}); moved it to {} and started a fresh store", file_.string(), reason,
               target.string());
    return true;
}

bool SqliteStore::ensureOpen() {
    if (db_) return true;
    std::string reason;
    if (tryOpen(reason) == OpenResult::Ok) return true;
    closeDb();
    return false;
}

void SqliteStore::failed(int rc, const char* what) {
    Log::error("store: {} failed on {}: {}", what, file_.string(),
               db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    if (!isDamage(rc)) return;
    if (depth_ > 0)
        Log::error("store: the open transaction on {} is lost with the damaged file", file_.string());
    std::string reason;
    if (moveAside(sqlite3_errstr(rc)) && tryOpen(reason) != OpenResult::Ok) {
        Log::error("store: cannot start a fresh store at {}: {}", file_.string(), reason);
        closeDb();
    }
}

bool SqliteStore::run(sqlite3_stmt* stmt, const char* what) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    failed(rc, what);
    return false;
}

bool SqliteStore::bindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::optional<int> SqliteStore::getInt(std::string_view key) {
    if (!ensureOpen() || !bindKey(select_, key)) return std::nullopt;
    std::optional<int> out;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        // The game keeps 32-bit values; a wider one (an edited file) is held at the nearest limit.
        const int64_t v = sqlite3_column_int64(select_, 0);
        out = int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed(rc, "read");
    return out;
}

std::optional<std::string> SqliteStore::getString(std::string_view key) {
    if (!ensureOpen() || !bindKey(select_, key)) return std::nullopt;
    std::optional<std::string> out;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        out = std::string(text ? text : "", size_t(sqlite3_column_bytes(select_, 0)));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed(rc, "read");
    return out;
}

bool SqliteStore::hasKey(std::string_view key) {
    if (!ensureOpen() || !bindKey(select_, key)) return false;
    const int rc = sqlite3_step(select_);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed(rc, "read");
    return rc == SQLITE_ROW;
}

void SqliteStore::setInt(std::string_view key, int value) {
    if (!ensureOpen() || !bindKey(upsert_, key)) return;
    sqlite3_bind_int64(upsert_, 2, value);
    run(upsert_, "write");
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    if (!ensureOpen() || !bindKey(upsert_, key)) return;
    sqlite3_bind_text(upsert_, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
    run(upsert_, "write");
}

void SqliteStore::save() {
    // Every write is committed already; folding the log back into the file keeps the -wal file small.
    if (!db_ || depth_ > 0) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) failed(rc, "save");
}

void SqliteStore::begin() {
    if (!ensureOpen()) return;
    if (run(savepoint_, "begin transaction")) ++depth_;
}

void SqliteStore::commit() {
    if (!db_ || depth_ == 0) return;
    --depth_;
    if (!run(release_, "commit") && db_ && depth_ == 0 && !sqlite3_get_autocommit(db_)) {
        // The outermost commit did not land (the file stayed locked past the busy timeout). Undo it so
        // later writes are not swallowed by a transaction that never ends.
        Log::error("store: the writes of a transaction on {} were not saved", file_.string());
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteStore::rollback() {
    if (!db_ || depth_ == 0) return;
    --depth_;
    // ROLLBACK TO undoes the writes but keeps the savepoint open; RELEASE then closes it.
    if (run(rollbackTo_, "rollback")) run(release_, "rollback");
}

#include "platform/store/SqliteStore.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/store/MemoryStore.h"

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

bool isPermission(int sysErr) {
    return sysErr == EACCES || sysErr == EPERM;
}

// A write that failed for want of space or rights, or on a read-only medium or folder: no fault of
// the file, which stays as it is.
bool cannotWrite(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return true;
        default:
            return false;
    }
}

// Why a file cannot be written, in the player's words.
std::string cannotWriteWhy(int rc, int sysErr, const fs::path& file) {
    const std::string dir = file.parent_path().string();
    const int primary = rc & 0xff;
    std::error_code ec;
    const auto space = fs::space(file.parent_path(), ec);
    // SQLite does not always keep the system's reason for a failed write; little room left tells it.
    const bool noRoom = primary == SQLITE_IOERR && sysErr == 0 && !ec && space.available < 64 * 1024;
    if (primary == SQLITE_FULL || sysErr == ENOSPC || sysErr == EFBIG || sysErr == EDQUOT || noRoom)
        return "the disk holding " + dir + " is full";
    if (sysErr == EROFS) return dir + " is on a read-only disk";
    if (isPermission(sysErr) || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
        primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) {
        if (access(dir.c_str(), W_OK) != 0) return "the save folder " + dir + " may not be written";
        if (access(file.c_str(), W_OK) != 0 && errno != ENOENT)
            return "the save file " + file.string() + " may not be written";
        return "permission denied on " + file.string();
    }
    return file.string() + " cannot be written (" + sqlite3_errstr(rc) + ")";
}

// The path as the path part of an SQLite file: URI (every byte outside the unreserved set escaped).
std::string uriPath(const fs::path& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, std::string readOnlyReason,
                                               std::string* failure) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    std::string reason;
    OpenResult r = OpenResult::Failed;
    if (readOnlyReason.empty()) {
        r = store->tryOpen(reason);
        if (r == OpenResult::Damaged) {
            if (!store->moveAside(reason)) {
                if (failure) *failure = file.string() + " is damaged and could not be moved aside";
                return nullptr;
            }
            r = store->tryOpen(reason);
        }
        if (r == OpenResult::Ok && sqlite3_db_readonly(store->db_, "main") == 1) {
            // SQLite fell back to reading a file it may not write.
            const int err = access(file.c_str(), W_OK) == 0 ? 0 : errno;
            readOnlyReason = cannotWriteWhy(SQLITE_READONLY, err, file);
            r = OpenResult::Failed;
        }
        if (r == OpenResult::Failed && cannotWrite(store->lastRc_) && !isPermission(store->readErrno_))
            readOnlyReason = cannotWriteWhy(store->lastRc_, store->lastErrno_, file);
    }
    std::error_code ec;
    if (r != OpenResult::Ok && !readOnlyReason.empty() && !fs::exists(file, ec)) {
        reason = readOnlyReason;  // nothing saved there yet to read
    } else if (r != OpenResult::Ok && !readOnlyReason.empty()) {
        // Readable but not writable: read it as it is, and write nothing.
        std::string roReason;
        r = store->tryOpenReadOnly(roReason, false);
        if (r == OpenResult::Failed) r = store->tryOpenReadOnly(roReason, true);
        if (r == OpenResult::Ok) {
            store->goReadOnly(readOnlyReason);
        } else {
            reason = readOnlyReason + "; reading it failed too: " + roReason;
            if (r == OpenResult::Damaged) reason = readOnlyReason + "; and it is damaged: " + roReason;
        }
    }
    if (r != OpenResult::Ok) {
        if (isPermission(store->readErrno_)) reason = "permission denied on " + file.string();
        Log::error("store: cannot open {}: {}", file.string(), reason);
        if (failure) *failure = reason;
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
    lastRc_ = SQLITE_OK;
    lastErrno_ = readErrno_ = 0;
    std::error_code ec;
    const bool existed = fs::exists(file_, ec);
    if (existed && access(file_.c_str(), R_OK) != 0) {
        // Not readable by this user: the file may be perfectly good, and setting it aside would lose it
        // once the rights are mended.
        readErrno_ = errno;
        reason = std::string("cannot read it: ") + std::strerror(readErrno_);
        if (isPermission(readErrno_)) return OpenResult::Failed;
    }
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        lastRc_ = rc;
        lastErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
        closeDb();
        if (isPermission(lastErrno_) || lastErrno_ == EROFS) return OpenResult::Failed;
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
    auto classify = [&] {
        lastRc_ = rc;
        lastErrno_ = sqlite3_system_errno(db_);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    };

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
    return OpenResult::Ok;
}

SqliteStore::OpenResult SqliteStore::tryOpenReadOnly(std::string& reason, bool immutable) {
    closeDb();
    const std::string uri = "file:" + uriPath(file_) + (immutable ? "?immutable=1" : "?mode=ro");
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto fail = [&](int code) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        if (db_ && isPermission(sqlite3_system_errno(db_))) readErrno_ = sqlite3_system_errno(db_);
        const bool damaged = isDamage(code);
        closeDb();
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rc = text && std::string(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) return fail(rc);

    // A file without the table (an empty one) holds no values; one with a table of another shape is
    // not a store.
    stmt = nullptr;
    bool hasTable = false;
    rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'", -1,
                            &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    hasTable = rc == SQLITE_ROW;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    if (hasTable) {
        select_ = prepare("SELECT value FROM entries WHERE key = ?1", reason);
        if (!select_) {
            reason = "not a store file: " + reason;
            closeDb();
            return OpenResult::Damaged;
        }
    }
    return OpenResult::Ok;
}

void SqliteStore::goReadOnly(std::string why) {
    Log::error(
        "store: {} cannot be written ({}); the saved progress is read, and what this run changes is "
        "kept in memory only",
        file_.string(), why);
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    overlay_ = std::make_unique<MemoryStore>();
    auto apply = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const auto& [key, value] = txWrites_[i];
            if (const int* v = std::get_if<int>(&value))
                overlay_->setInt(key, *v);
            else
                overlay_->setString(key, std::get<std::string>(value));
        }
    };
    // The open transaction, level by level, so its commits and rollbacks still come out right.
    if (txMarks_.empty()) apply(0, txWrites_.size());
    for (size_t level = 0; level < txMarks_.size(); ++level) {
        overlay_->begin();
        apply(txMarks_[level], level + 1 < txMarks_.size() ? txMarks_[level + 1] : txWrites_.size());
    }
    txWrites_.clear();
    txMarks_.clear();
    depth_ = 0;
    readOnlyReason_ = std::move(why);
}

void SqliteStore::closeDb() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &savepoint_, &release_, &rollbackTo_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
    txWrites_.clear();
    txMarks_.clear();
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
    if (overlay_) return db_ && select_;  // read-only: the file is never opened for writing again
    if (db_) return true;
    std::string reason;
    if (tryOpen(reason) == OpenResult::Ok) return true;
    closeDb();
    return false;
}

void SqliteStore::failed(int rc, const char* what) {
    Log::error("store: {} failed on {}: {}", what, file_.string(),
               db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // A read-only store never moves the file: another copy of the game may be using it.
    if (!isDamage(rc) || overlay_) return;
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
    if (overlay_ && overlay_->hasKey(key)) return overlay_->getInt(key);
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
    if (overlay_ && overlay_->hasKey(key)) return overlay_->getString(key);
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
    if (overlay_ && overlay_->hasKey(key)) return true;
    if (!ensureOpen() || !bindKey(select_, key)) return false;
    const int rc = sqlite3_step(select_);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed(rc, "read");
    return rc == SQLITE_ROW;
}

void SqliteStore::setInt(std::string_view key, int value) {
    write(key, value);
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void SqliteStore::write(std::string_view key, const Value& value) {
    auto toOverlay = [&] {
        if (const int* v = std::get_if<int>(&value))
            overlay_->setInt(key, *v);
        else
            overlay_->setString(key, std::get<std::string>(value));
    };
    if (overlay_) return toOverlay();
    if (!ensureOpen() || !bindKey(upsert_, key)) return;
    if (const int* v = std::get_if<int>(&value))
        sqlite3_bind_int64(upsert_, 2, *v);
    else
        sqlite3_bind_text(upsert_, 2, std::get<std::string>(value).data(),
                          int(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(upsert_);
    const int sysErr = sqlite3_system_errno(db_);  // before the reset, which forgets it
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) {
        if (depth_ > 0) txWrites_.emplace_back(std::string(key), value);
        return;
    }
    if (cannotWrite(rc)) {
        goReadOnly(cannotWriteWhy(rc, sysErr, file_));
        return toOverlay();
    }
    failed(rc, "write");
}

void SqliteStore::save() {
    // Every write is committed already; folding the log back into the file keeps the -wal file small.
    if (!db_ || depth_ > 0 || overlay_) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) failed(rc, "save");
}

void SqliteStore::begin() {
    if (overlay_) return overlay_->begin();
    if (!ensureOpen()) return;
    if (run(savepoint_, "begin transaction")) {
        ++depth_;
        txMarks_.push_back(txWrites_.size());
    }
}

void SqliteStore::commit() {
    if (overlay_) return overlay_->commit();
    if (!db_ || depth_ == 0) return;
    --depth_;
    const int rc = sqlite3_step(release_);
    const int sysErr = sqlite3_system_errno(db_);
    sqlite3_reset(release_);
    // An inner level's writes now belong to the level around it.
    if (!txMarks_.empty()) txMarks_.pop_back();
    if (rc == SQLITE_DONE) {
        if (depth_ == 0) txWrites_.clear();
        return;
    }
    if (cannotWrite(rc)) {
        // The commit could not reach the disk: it lands in memory instead, whole.
        goReadOnly(cannotWriteWhy(rc, sysErr, file_));
        return;
    }
    failed(rc, "commit");
    if (db_ && depth_ == 0 && !sqlite3_get_autocommit(db_)) {
        // The outermost commit did not land (the file stayed locked past the busy timeout). Undo it so
        // later writes are not swallowed by a transaction that never ends.
        Log::error("store: the writes of a transaction on {} were not saved", file_.string());
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (depth_ == 0) txWrites_.clear();
}

void SqliteStore::rollback() {
    if (overlay_) return overlay_->rollback();
    if (!db_ || depth_ == 0) return;
    --depth_;
    // ROLLBACK TO undoes the writes but keeps the savepoint open; RELEASE then closes it.
    if (run(rollbackTo_, "rollback")) run(release_, "rollback");
    if (!txMarks_.empty()) {
        txWrites_.resize(std::min(txWrites_.size(), txMarks_.back()));
        txMarks_.pop_back();
    }
}

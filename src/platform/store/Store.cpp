#include "platform/store/Store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreLock.h"
#include "platform/store/StoreTransaction.h"

namespace fs = std::filesystem;

namespace {
std::shared_ptr<StoreBackend>& current() {
    static std::shared_ptr<StoreBackend> backend;
    return backend;
}
fs::path& currentFile() {
    static fs::path file;
    return file;
}
// Why the memory store stands in for the file, when it does.
std::string& memoryReason() {
    static std::string reason;
    return reason;
}
std::unique_ptr<StoreLock>& currentLock() {
    static std::unique_ptr<StoreLock> lock;
    return lock;
}
}  // namespace

namespace {
uint64_t gChanges = 0;
}

uint64_t Store::changes() {
    return gChanges;
}

bool Store::open(const fs::path& dataDir) {
    ++gChanges;
    close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec && !fs::is_directory(dataDir)) {
        openUnsaved("the save folder " + dataDir.string() + " cannot be made (" + ec.message() + ")");
        return false;
    }
    if (ec) Log::error("store: cannot create the data folder {}: {}", dataDir.string(), ec.message());
    const fs::path file = dataDir / kFileName;

    // One copy of the game writes to a folder; a second one reads it and writes nothing, so the two
    // never overwrite each other's progress.
    currentLock() = StoreLock::acquire(dataDir);
    std::string readOnly;
    if (currentLock()->state() == StoreLock::State::Taken) {
        readOnly = "another copy of the game is using " + dataDir.string();
        Log::error("store: {}; this copy writes nothing", readOnly);
    } else if (currentLock()->state() == StoreLock::State::Unusable) {
        Log::warn("store: cannot lock the data folder ({}); another copy of the game would not be noticed",
                  currentLock()->reason());
    }

    std::string failure;
    if (auto store = SqliteStore::open(file, readOnly, &failure)) {
        const bool writable = store->readOnlyReason().empty();
        current() = std::move(store);
        currentFile() = file;
        Log::info("store: opened {}{}", file.string(), writable ? "" : " read-only");
        return writable;
    }
    if (readOnly.empty()) readOnly = failure.empty() ? "cannot open " + file.string() : failure;
    memoryReason() = readOnly;
    Log::error("store: progress of this run is kept in memory only and will not be saved");
    current() = std::make_shared<MemoryStore>();
    return false;
}

void Store::openMemory() {
    close();
    current() = std::make_shared<MemoryStore>();
}

void Store::openUnsaved(const std::string& reason) {
    openMemory();
    memoryReason() = reason;
    Log::error("store: {}; progress of this run is kept in memory only and will not be saved", reason);
}

void Store::setBackend(std::shared_ptr<StoreBackend> backend) {
    close();
    current() = std::move(backend);
}

void Store::close() {
    ++gChanges;
    current().reset();
    currentFile().clear();
    memoryReason().clear();
    currentLock().reset();
}

std::string Store::notSavedReason() {
    if (!memoryReason().empty()) return memoryReason();
    return current() ? current()->readOnlyReason() : std::string();
}

std::shared_ptr<StoreBackend> Store::backend() {
    if (!current()) current() = std::make_shared<MemoryStore>();
    return current();
}

fs::path Store::filePath() {
    return currentFile();
}

std::optional<fs::path> Store::defaultDataDir() {
    // XDG_DATA_HOME counts only when it is an absolute path, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "aerolark";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local/share/aerolark";
    // Without HOME (a service, an emptied environment) the home folder of the account still is where the
    // saves belong; never the folder the game happened to be started from.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return fs::path(pw->pw_dir) / ".local/share/aerolark";
    return std::nullopt;
}

void Store::setInt(std::string_view key, int value) {
    ++gChanges;
    backend()->setInt(key, value);
}

int Store::getInt(std::string_view key, int defaultValue) {
    return backend()->getInt(key).value_or(defaultValue);
}

void Store::setString(std::string_view key, std::string_view value) {
    ++gChanges;
    backend()->setString(key, value);
}

std::string Store::getString(std::string_view key, std::string_view defaultValue) {
    if (auto v = backend()->getString(key)) return std::move(*v);
    return std::string(defaultValue);
}

bool Store::hasKey(std::string_view key) {
    return backend()->hasKey(key);
}

void Store::save() {
    backend()->save();
}

void Store::transaction(const std::function<void()>& writes) {
    // A rolled-back transaction puts old values back: that is a change too.
    struct Changed {
        ~Changed() { ++gChanges; }
    } changed;
    StoreTransaction tx;
    writes();
    tx.commit();
}

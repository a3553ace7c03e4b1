#include "platform/store/Store.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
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
    if (ec) Log::error("store: cannot create the data folder {}: {}", dataDir.string(), ec.message());
    const fs::path file = dataDir / kFileName;
    if (auto store = SqliteStore::open(file)) {
        current() = std::move(store);
        currentFile() = file;
        Log::info("store: opened {}", file.string());
        return true;
    }
    Log::error("store: progress of this run is kept in memory only and will not be saved");
    current() = std::make_shared<MemoryStore>();
    return false;
}

void Store::openMemory() {
    ++gChanges;
    current() = std::make_shared<MemoryStore>();
    currentFile().clear();
}

void Store::setBackend(std::shared_ptr<StoreBackend> backend) {
    ++gChanges;
    current() = std::move(backend);
    currentFile().clear();
}

void Store::close() {
    ++gChanges;
    current().reset();
    currentFile().clear();
}

std::shared_ptr<StoreBackend> Store::backend() {
    if (!current()) current() = std::make_shared<MemoryStore>();
    return current();
}

fs::path Store::filePath() {
    return currentFile();
}

fs::path Store::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "aerolark";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/aerolark";
    return fs::current_path() / "aerolark-data";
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

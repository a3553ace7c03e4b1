#pragma once
// The game's persistent key-value store: 32-bit integers and strings under string keys, kept across
// runs. Static, called from the main thread only. Open it once at start-up with the data folder; until
// then (and in tests that do not care) the values live in memory.
//
// Every write is durable when the call returns; save() exists for callers that want to say so
// explicitly. A missing key reads as the given default, and so does a key that holds the other type.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class StoreBackend;

class Store {
  public:
    static constexpr const char* kFileName = "store.sqlite3";

    // Opens <dataDir>/store.sqlite3, creating the folder and the file as needed, and locks the folder
    // for this process. A damaged file is set aside and a fresh store started. A file that can be read
    // but not written (a read-only folder or file, a full disk, another copy of the game holding the
    // folder) is opened read-only; when no file can be read at all the store falls back to memory. Both
    // are logged, notSavedReason() says why, and this returns false; the game goes on either way.
    static bool open(const std::filesystem::path& dataDir);
    // A fresh, empty store in memory.
    static void openMemory();
    // A store in memory for a run that has no data folder; `reason` says why, for the player.
    static void openUnsaved(const std::string& reason);
    static void setBackend(std::shared_ptr<StoreBackend> backend);
    // Drops the current store (its file is closed); the next use starts an empty memory store.
    static void close();
    // The current store, created in memory on first use.
    static std::shared_ptr<StoreBackend> backend();
    // The store's file, or an empty path for a memory store.
    static std::filesystem::path filePath();
    // Why this run's progress is not being saved (read-only, full disk, another copy, no folder), in
    // words for the player; empty while every write reaches the file (or for a plain memory store).
    static std::string notSavedReason();
    // $XDG_DATA_HOME/aerolark, or ~/.local/share/aerolark (HOME, or the account's home folder when
    // HOME is not set); none when neither says where the home folder is.
    static std::optional<std::filesystem::path> defaultDataDir();

    static void setInt(std::string_view key, int value);
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setString(std::string_view key, std::string_view value);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static bool hasKey(std::string_view key);
    static void save();
    // Goes up with every write and every change of the store itself: a reader that keeps a value
    // (one read every frame) knows it is still the stored one while this stands still.
    static uint64_t changes();

    // Runs `writes` so that all of them land together, or none when it throws (the exception goes on).
    static void transaction(const std::function<void()>& writes);
};

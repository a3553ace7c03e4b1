#pragma once
// Where the store's values live. Integers and strings share one key space: a key holds one value, and
// reading it as the other type gives the caller's default.
#include <optional>
#include <string>
#include <string_view>

class StoreBackend {
  public:
    virtual ~StoreBackend() = default;

    virtual std::optional<int> getInt(std::string_view key) = 0;
    virtual std::optional<std::string> getString(std::string_view key) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    // A write outside a transaction is durable when the call returns.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Flushes anything still pending to durable storage.
    virtual void save() = 0;

    // Transactions nest; the writes of the outermost one land together at its commit, or not at all.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // A short description for log lines ("memory", the file path).
    virtual std::string describe() const = 0;
    // Why this run's writes are not saved, in words for the player; empty while they are.
    virtual std::string readOnlyReason() const { return {}; }
};

#pragma once
// A store that lives only as long as the process: for tests that do not care about files, and the last
// resort when no file can be opened at all.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/StoreBackend.h"

class MemoryStore : public StoreBackend {
  public:
    std::optional<int> getInt(std::string_view key) override;
    std::optional<std::string> getString(std::string_view key) override;
    bool hasKey(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    void save() override {}
    void begin() override;
    void commit() override;
    void rollback() override;
    std::string describe() const override { return "memory"; }

  private:
    using Value = std::variant<int, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;
    Map values_;
    std::vector<Map> snapshots_;  // one per open transaction, innermost last
};

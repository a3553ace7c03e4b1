/*
 * Keeps the values in a map and nests transactions by stacking full copies of it: begin pushes a
 * copy, commit discards the newest, and rollback puts it back.
 */
#include "platform/store/MemoryStore.h"

std::optional<int> MemoryStore::getInt(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> MemoryStore::getString(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

bool MemoryStore::hasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

void MemoryStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::begin() {
    snapshots_.push_back(values_);
}

void MemoryStore::commit() {
    // Dropping the copy keeps the writes made since begin; an enclosing transaction can still undo
    // them, because its own older copy stays on the stack.
    if (!snapshots_.empty()) snapshots_.pop_back();
}

void MemoryStore::rollback() {
    if (snapshots_.empty()) return;
    values_ = std::move(snapshots_.back());
    snapshots_.pop_back();
}

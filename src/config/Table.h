// A loaded config table: typed rows, found by key and walked in key order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class Game;

// A table that can't be loaded, or a row that must exist and doesn't.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The half of a table that doesn't depend on its rows.
class TableBase {
 public:
  TableBase(const Game& game, std::string file) : game_(game), file_(std::move(file)) {}
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;
  virtual ~TableBase() = default;

  const std::string& file() const { return file_; }

 protected:
  static std::string keyText(int key) { return std::to_string(key); }
  static const std::string& keyText(const std::string& key) { return key; }
  void reportMissing(const std::string& key) const;
  [[noreturn]] void throwMissing(const std::string& key) const;

 private:
  const Game& game_;
  std::string file_;
};

// Rows live as long as the game, so pointers and references to them may be kept.
template <class Row, class Key = int>
class Table : public TableBase {
 public:
  using TableBase::TableBase;

  // For a row that may well be absent.
  const Row* find(const Key& key) const {
    const std::size_t index = position(key);
    return index < keys_.size() && keys_[index] == key ? &rows_[index] : nullptr;
  }

  // For a row that should exist, where the caller can carry on without it: a miss is reported.
  const Row* lookup(const Key& key) const {
    const Row* row = find(key);
    if (!row) reportMissing(keyText(key));
    return row;
  }

  // For a row that the caller can't do without: a miss throws ConfigError.
  const Row& at(const Key& key) const {
    const Row* row = find(key);
    if (!row) throwMissing(keyText(key));
    return *row;
  }

  bool contains(const Key& key) const { return find(key) != nullptr; }
  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  const std::vector<Row>& rows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  // For the loader: a blank row under `key`, in place of any that was there.
  Row& reset(const Key& key) {
    const auto index = static_cast<std::ptrdiff_t>(position(key));
    if (contains(key)) return rows_.begin()[index] = Row{};
    keys_.insert(keys_.begin() + index, key);
    return *rows_.emplace(rows_.begin() + index);
  }

 private:
  std::size_t position(const Key& key) const {
    return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
  }

  std::vector<Key> keys_;
  std::vector<Row> rows_;
};

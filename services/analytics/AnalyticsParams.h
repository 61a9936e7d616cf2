#pragma once
// The parameters of one analytics event: text keys with typed values, in the order they
// were added. Providers tell the value kinds apart by exact type.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<int32_t, double, bool, std::string>;

class AnalyticsParams {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  void Clear() { items_.clear(); }
  // A key added again replaces its value in place; no event adds one twice.
  void Add(std::string key, AnalyticsValue value) {
    for (Entry& e : items_) {
      if (e.first == key) {
        e.second = std::move(value);
        return;
      }
    }
    items_.emplace_back(std::move(key), std::move(value));
  }
  const AnalyticsValue* Find(const std::string& key) const {
    for (const Entry& e : items_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const std::vector<Entry>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Entry> items_;
};

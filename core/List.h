#pragma once
// A growable list that keeps the two numbers the stored form of a platform list carries:
// its capacity (the length of the stored backing array: 0, then 4, then doubling) and
// its version (raised by every change). Record owners use it where a saved record holds
// a list, so what they write matches what the platform wrote before.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick {

template <typename T>
class List {
 public:
  List() = default;

  size_t Count() const { return items_.size(); }
  int32_t Capacity() const { return capacity_; }
  int32_t Version() const { return version_; }
  // By value for bool: a vector<bool> element is a proxy, and a reference to it would dangle.
  using Element = std::conditional_t<std::is_same_v<T, bool>, bool, const T&>;
  Element operator[](size_t i) const { return items_.at(i); }
  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Add(T item) {
    if (static_cast<int32_t>(items_.size()) == capacity_) capacity_ = capacity_ == 0 ? 4 : capacity_ * 2;
    items_.push_back(std::move(item));
    ++version_;
  }
  void Set(size_t i, T item) {
    items_.at(i) = std::move(item);
    ++version_;
  }
  void RemoveAt(size_t i) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    ++version_;
  }
  // Clearing keeps the capacity, as the platform list does.
  void Clear() {
    items_.clear();
    ++version_;
  }

  // A list as read from a save. The capacity is never below the count.
  static List FromStored(std::vector<T> items, int32_t capacity, int32_t version) {
    List list;
    list.capacity_ = std::max(capacity, static_cast<int32_t>(items.size()));
    list.items_ = std::move(items);
    list.version_ = version;
    return list;
  }

  friend bool operator==(const List& a, const List& b) { return a.items_ == b.items_; }

 private:
  std::vector<T> items_;
  int32_t capacity_ = 0;
  int32_t version_ = 0;
};

}  // namespace Tarnwick

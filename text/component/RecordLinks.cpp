/*
 * Two tables, each built on first use, attach sprites and gradients to mark-up records without
 * adding fields to them. The tables hold records weakly and values strongly, so linking does not
 * keep a record alive, while a value stays held until its entry is replaced or swept.
 */
#include "text/component/RecordLinks.h"

#include <unordered_map>

namespace Tarnwick::UI {
namespace {

// Keyed by address; the weak reference tells a live record from a new one that reuses
// the address of a record gone away.
template <typename Record, typename Value>
class LinkTable {
 public:
  void Set(const std::shared_ptr<Record>& record, std::shared_ptr<Value> value) {
    // A null record is not stored, so Get with null finds no entry and returns null.
    if (!record) return;
    Prune();
    links_[record.get()] = {record, std::move(value)};
  }
  std::shared_ptr<Value> Get(const Record* record) const {
    auto it = links_.find(record);
    if (it == links_.end()) return nullptr;
    auto alive = it->second.record.lock();
    // For a record that is gone, lock gives null, which differs from the key, so an entry not yet
    // swept counts as missing.
    return alive.get() == record ? it->second.value : nullptr;
  }

 private:
  void Prune() {
    // Sweeping walks the whole table, so it runs only on each 64th Set.
    if (++sets_ % 64 != 0) return;
    std::erase_if(links_, [](const auto& kv) { return kv.second.record.expired(); });
  }
  struct Link {
    std::weak_ptr<Record> record;
    std::shared_ptr<Value> value;
  };
  std::unordered_map<const Record*, Link> links_;
  size_t sets_ = 0;
};

LinkTable<QuadData, engine::Sprite>& Sprites() {
  static LinkTable<QuadData, engine::Sprite> table;
  return table;
}
LinkTable<GradientData, Gradient>& Gradients() {
  static LinkTable<GradientData, Gradient> table;
  return table;
}

}  // namespace

void RecordLinks::SetSprite(const std::shared_ptr<QuadData>& quad, std::shared_ptr<engine::Sprite> sprite) {
  Sprites().Set(quad, std::move(sprite));
}
std::shared_ptr<engine::Sprite> RecordLinks::GetSprite(const QuadData* quad) {
  return Sprites().Get(quad);
}

void RecordLinks::SetGradient(const std::shared_ptr<GradientData>& data, std::shared_ptr<Gradient> gradient) {
  Gradients().Set(data, std::move(gradient));
}
std::shared_ptr<Gradient> RecordLinks::GetGradient(const GradientData* data) {
  return Gradients().Get(data);
}

}  // namespace Tarnwick::UI

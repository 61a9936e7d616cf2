/*
 * Keeps the analytics providers apart from the services by three abstract interfaces, so the
 * receiver of the calls can be swapped. The two desktop classes implement the primary and
 * secondary ones, each owning a line file to which it appends. Parameters differ by service: the
 * primary takes a typed PrimaryParameterSet, the secondary the game's AnalyticsParams, and
 * attribution plain pairs of text.
 */
#pragma once
// What the analytics providers use of the analytics services they report to. Each has a
// desktop stand-in that writes its calls to the analytics line file; tests put recorders
// in their place.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/AnalyticsLineFile.h"
#include "services/analytics/AnalyticsParams.h"

// The primary service's typed parameters, in the order they were added.
class PrimaryParameterSet {
 public:
  using Value = std::variant<int32_t, int64_t, double, std::string>;
  using Entry = std::pair<std::string, Value>;

  // The type is chosen by the method's name, not by overloading, so a plain 3 passed to AddLong is
  // held as int64_t and one passed to AddDouble as 3.0. None of the four checks for a key already
  // present.
  void AddInt(std::string key, int32_t value) { items_.emplace_back(std::move(key), value); }
  void AddLong(std::string key, int64_t value) { items_.emplace_back(std::move(key), value); }
  void AddDouble(std::string key, double value) { items_.emplace_back(std::move(key), value); }
  void AddString(std::string key, std::string value) {
    items_.emplace_back(std::move(key), std::move(value));
  }
  // A reference into the set: it must not outlive the set, and adding an entry may invalidate
  // iterators taken from it.
  const std::vector<Entry>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }

 private:
  // A vector rather than a map, to keep the order of adding; repeated keys stay as separate
  // entries, and the reader of Items decides what becomes of them.
  std::vector<Entry> items_;
};

class IPrimaryAnalyticsSdk {
 public:
  virtual ~IPrimaryAnalyticsSdk() = default;
  virtual void Initialize(const std::string& appKey, const std::string& secretKey) = 0;
  virtual void StartSession() = 0;
  virtual void EndSession() = 0;
  virtual void TutorialStep(int step) = 0;
  // Not the same as passing an empty set to the overload below: the desktop class writes no
  // "params" member here, but an empty one there.
  virtual void CustomEvent(const std::string& name) = 0;
  virtual void CustomEvent(const std::string& name, const PrimaryParameterSet& params) = 0;
  // The in-game purchase report, called directly for coin spends.
  virtual void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int amount,
                             double price, const std::string& currency) = 0;
};

class ISecondaryAnalyticsSdk {
 public:
  virtual ~ISecondaryAnalyticsSdk() = default;
  virtual void StartSession(const std::string& appKey, const std::string& channel) = 0;
  virtual void StopSession() = 0;
  virtual void EnableLogging() = 0;
  virtual void EnableExceptionReporting() = 0;
  virtual void Track(const std::string& id) = 0;
  virtual void Track(const std::string& id, const std::string& label, const AnalyticsParams& params) = 0;
};

// AttributionAnalyticsProvider calls SetDevKey, SetAppId and Initialize in that order from its
// constructor, before any event; the dev key is passed both to SetDevKey and to Initialize.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void SetDevKey(const std::string& key) = 0;
  virtual void SetAppId(const std::string& id) = 0;
  virtual void Initialize(const std::string& devKey) = 0;
  virtual void TrackRichEvent(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

// Initialize does nothing, so the keys are neither kept nor needed before the other calls. An
// empty path leaves the choice of file to AnalyticsLineFile at each write.
class DesktopPrimaryAnalyticsSdk : public IPrimaryAnalyticsSdk {
 public:
  explicit DesktopPrimaryAnalyticsSdk(std::string path = "") : file_(std::move(path)) {}
  void Initialize(const std::string&, const std::string&) override {}
  void StartSession() override;
  void EndSession() override;
  void TutorialStep(int step) override;
  void CustomEvent(const std::string& name) override;
  void CustomEvent(const std::string& name, const PrimaryParameterSet& params) override;
  void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int amount, double price,
                     const std::string& currency) override;

 private:
  AnalyticsLineFile file_;
};

// The two Enable calls are accepted and leave no line in the file; sessions and tracked events do.
class DesktopSecondaryAnalyticsSdk : public ISecondaryAnalyticsSdk {
 public:
  explicit DesktopSecondaryAnalyticsSdk(std::string path = "") : file_(std::move(path)) {}
  void StartSession(const std::string& appKey, const std::string& channel) override;
  void StopSession() override;
  void EnableLogging() override {}
  void EnableExceptionReporting() override {}
  void Track(const std::string& id) override;
  void Track(const std::string& id, const std::string& label, const AnalyticsParams& params) override;

 private:
  AnalyticsLineFile file_;
};

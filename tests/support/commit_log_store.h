#pragma once
// A store that keeps what every flush committed, so a test can start again from the state a process
// killed after any one of them would have left on disk.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store.h"

class CommitLogStore : public pv::KeyValueStore {
 public:
  struct Value {
    bool isInt = true;
    int i = 0;
    double d = 0;
  };
  using Rows = std::map<std::string, Value>;

  int getIntegerForKey(const std::string& key, int defaultValue) override {
    const Value* v = find(key);
    return v && v->isInt ? v->i : defaultValue;
  }
  double getDoubleForKey(const std::string& key, double defaultValue) override {
    const Value* v = find(key);
    return v && !v->isInt ? v->d : defaultValue;
  }
  void setIntegerForKey(const std::string& key, int value) override { pending_[key] = Value{true, value, 0}; }
  void setDoubleForKey(const std::string& key, double value) override { pending_[key] = Value{false, 0, value}; }
  bool flush() override {
    for (const auto& [k, v] : pending_) committed_[k] = v;
    pending_.clear();
    commits.push_back(committed_);
    return true;
  }

  // A fresh store holding these rows, as a restart finds them.
  static std::shared_ptr<pv::MemoryStore> Reopen(const Rows& rows) {
    auto s = std::make_shared<pv::MemoryStore>();
    for (const auto& [k, v] : rows) {
      if (v.isInt)
        s->setIntegerForKey(k, v.i);
      else
        s->setDoubleForKey(k, v.d);
    }
    s->flush();
    return s;
  }

  // What each flush left committed, in order.
  std::vector<Rows> commits;

 private:
  const Value* find(const std::string& key) const {
    auto it = pending_.find(key);
    if (it != pending_.end()) return &it->second;
    it = committed_.find(key);
    return it == committed_.end() ? nullptr : &it->second;
  }
  Rows pending_, committed_;
};

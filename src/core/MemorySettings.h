#pragma once

#include "core/Settings.h"

#include <map>

namespace area {

// A settings store that lives in memory: for tests and for the command line.
class MemorySettings : public SettingsStore {
  public:
    std::string value(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    void setValue(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }

  private:
    std::map<std::string, std::string> values_;
};

} // namespace area

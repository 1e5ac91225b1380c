#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/component.h"

namespace lift {

/// The scripts that scene descriptions may name.
class ScriptRegistry {
 public:
  template <class Script>
  void Add(const std::string& name) {
    factories_[name] = []() -> std::unique_ptr<Component> { return std::make_unique<Script>(); };
  }

  /// Null for an unknown name.
  std::unique_ptr<Component> Create(const std::string& name) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, std::unique_ptr<Component> (*)()> factories_;
};

}  // namespace lift

#pragma once

#include <string>

#include "ui/presenter.h"

namespace lift {

/// Presents a tour's descriptions in the `ComponentsWindow`.
class ComponentsV : public Presenter {
 public:
  static ComponentsV& Instance();

 private:
  void SetReturnState(const std::string& returnState) override;
  void OpenWindow(const std::string& text) override;
};

}  // namespace lift

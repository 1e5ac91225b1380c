#pragma once

#include <string>

#include "ui/presenter.h"

namespace lift {

/// Presents the exercises' dialogs in the `InfoWindow`.
class InfoV : public Presenter {
 public:
  static InfoV& Instance();

 private:
  void SetReturnState(const std::string& returnState) override;
  void OpenWindow(const std::string& text) override;
};

}  // namespace lift

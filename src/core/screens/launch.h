#pragma once

#include <string>

#include "core/screens/screen_script.h"

// The small screens on either side of the login.

namespace lift {

/// The boot scene, which opens the language choice.
class Begin : public Component {
 private:
  void Start() override;
};

/// The first screen, which offers the languages.
class ChooseLanguage : public Component {
 public:
  ChooseLanguage();

  /// Makes the code the language of the run and opens the login.
  void SetLanguage(const std::string& language);
};

/// The screen that shows while the trainee's scores are fetched.
class Loading : public ScreenScript {
 public:
  static Loading* Instance();

 private:
  void Start() override;
};

}  // namespace lift

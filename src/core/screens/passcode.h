#pragma once

#include <string>

#include "core/screens/screen_script.h"
#include "core/settings.h"

namespace lift {

/// The login screen. A built-in account opens its scene offline; any other goes to the LMS.
class Passcode : public ScreenScript {
 public:
  Passcode();
  static Passcode* Instance();

  /// Logs in with what the fields hold. It takes the place of a login that is still under way.
  void StartProgram();
  /// The LMS's answers.
  void CorrectPassword();
  void WrongPassword();
  /// Closes the wrong-credentials panel.
  void ok_clicked();
  void ForgotPassword();
  void BackToLanguage();
  /// Loads `scene` after a short wait.
  static Routine LoadScene(std::string scene);

 private:
  void Start() override;
  void Update() override;
  void UseAccount(const Account& account);
  void ShowPanels(bool waiting, bool wrong) const;
  std::string Typed(const std::string& field) const;
};

}  // namespace lift

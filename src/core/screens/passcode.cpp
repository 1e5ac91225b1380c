/*
 * Takes the typed credentials and tries them against the built-in accounts before asking the
 * server. A match switches the run to offline and loads a scene after a short wait. Otherwise a
 * routine validates the login, and CorrectPassword or WrongPassword handles the outcome. Both
 * paths set the global Offline and IsDemo flags, on which later screens depend.
 */
#include "core/screens/passcode.h"

#include "core/course_setup.h"
#include "core/global.h"
#include "core/lms/data_manager.h"
#include "core/scene_loader.h"
#include "core/text_util.h"
#include "engine/http.h"
#include "engine/instance.h"
#include "engine/text.h"

namespace lift {
namespace {

constexpr double kAccountDelay = 2;

/// The module that a demonstration account shows; null for the other accounts. A course without an
/// operation module shows its last one instead.
const CourseModule* DemonstratedModule(const Account& account) {
  if (account.opens == Account::Opens::Menu) return nullptr;
  const CourseSetup& course = CourseSetup::Current();
  const CourseModule* module = course.FindModule(
      account.opens == Account::Opens::InspectionDemo ? "Inspection" : "Operation");
  // Taking the last module requires a course with at least one.
  return module ? module : &course.modules.back();
}

}  // namespace

Passcode::Passcode() {
  Receive("StartProgram", &Passcode::StartProgram);
  Receive("ok_clicked", &Passcode::ok_clicked);
  Receive("ForgotPassword", &Passcode::ForgotPassword);
  Receive("BackToLanguage", &Passcode::BackToLanguage);
}

Passcode* Passcode::Instance() {
  return FindInstance<Passcode>(Log::Info, "Something went very wrong");
}

void Passcode::Start() {
  SetText("Headline", Heading("login_headline"));
  SetText("UsernameText", ToLower(Localised("login_form_username")));
  SetText("PasswordText", ToLower(Localised("login_form_password")));
  SetText("ForgotPasswordText", ToLower(Localised("forgot_password")));
  SetText("ContinueText", Onward("tool_grid_continue"));
  SetText("WrongText", Localised("login_wrong_credentials"));
  SetText("OkText", Localised("login_wrong_ok"));
}

void Passcode::Update() {
  // Return does nothing while either field still reads "username" or "password" respectively, in
  // whatever case.
  if (TheEngine().input.WasPressed(Key::Return) && ToLower(Typed("username")) != "username" &&
      ToLower(Typed("passcode")) != "password") {
    StartProgram();
  }
}

void Passcode::StartProgram() {
  // Two logins at once could leave one's flags with the other's credentials.
  StopAllRoutines();
  // Besides showing the waiting sign, this removes the wrong-credentials panel left by an earlier
  // attempt.
  ShowPanels(true, false);

  const std::string username = Trimmed(Typed("username"));
  const std::string password = Trimmed(Typed("passcode"));
  for (const Account& account : Settings::Current().accounts) {
    // The typed text is lowered but the account's entry is not, so an entry matches only if it is
    // written in lower case.
    if (ToLower(username) == account.userName && ToLower(password) == account.password) {
      UseAccount(account);
      return;
    }
  }
  Global& global = Global::Instance();
  // An earlier built-in account may have set these flags, and with Offline still true the Loading
  // screen would skip fetching the scores.
  global.Offline = false;
  global.IsDemo = false;
  StartRoutine(DataManager::ValidateCredentials(username, password));
}

void Passcode::UseAccount(const Account& account) {
  const CourseModule* demonstrated = DemonstratedModule(account);
  Global& global = Global::Instance();
  global.ForgetLogin();
  global.Offline = true;
  global.IsDemo = demonstrated != nullptr;
  // The scene is loaded directly and not through StartScene, so the current module has to be set
  // here.
  if (demonstrated) SceneLoader::Instance().CurrentId = demonstrated->id;
  StartRoutine(LoadScene(demonstrated ? demonstrated->sceneName : "MainMenu"));
}

Routine Passcode::LoadScene(std::string scene) {
  // A new login during this wait stops the routine, and the scene of the earlier account is then
  // never loaded.
  co_await Seconds(kAccountDelay);
  TheEngine().LoadScene(scene);
}

// Only requests the scene, so the login screen stays until the loader acts.
void Passcode::CorrectPassword() { SceneLoader::Instance().GetResults(); }

void Passcode::WrongPassword() { ShowPanels(false, true); }

void Passcode::ok_clicked() { ShowPanels(false, false); }

void Passcode::ForgotPassword() { OpenWebPage(Settings::Current().forgotPasswordUrl); }

void Passcode::BackToLanguage() { TheEngine().LoadScene("Begin"); }

// Sets both panels together, so each caller states the complete picture.
void Passcode::ShowPanels(bool waiting, bool wrong) const {
  SetOnScreen("Loading", waiting);
  SetOnScreen("Wrong", wrong);
}

std::string Passcode::Typed(const std::string& field) const {
  return Item<ui::TextField>(field).Text();
}

}  // namespace lift

/*
 * Takes the trainee from the boot scene through the language choice to the login, and afterwards
 * either to the menu or to the fetching of scores.
 */
#include "core/screens/launch.h"

#include "core/global.h"
#include "core/lms/data_manager.h"
#include "core/text_util.h"
#include "engine/instance.h"

namespace lift {

void Begin::Start() { TheEngine().LoadScene("Language"); }

ChooseLanguage::ChooseLanguage() { Receive("SetLanguage", &ChooseLanguage::SetLanguage); }

void ChooseLanguage::SetLanguage(const std::string& language) {
  // The code also selects scene values, so "de" makes the introduction look for Chapters_de.
  Global::Instance().Language = language;
  Log::Info("Language is: " + language);
  TheEngine().LoadScene("PassCode");
}

Loading* Loading::Instance() {
  return FindInstance<Loading>(Log::Info, "Something went very wrong");
}

void Loading::Start() {
  SetText("GettingDataText", Localised("data_loader_getting_data"));
  if (Global::Instance().Offline) {
    TheEngine().LoadScene("MainMenu");
  } else {
    StartRoutine(DataManager::RetrieveData());
  }
}

}  // namespace lift

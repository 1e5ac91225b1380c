/*
 * Shows the closing texts while a routine polls the global sending flag and takes the waiting sign
 * away once it clears.
 */
#include "core/screens/end_module.h"

#include "core/global.h"
#include "core/text_util.h"
#include "engine/engine.h"

namespace lift {
namespace {

constexpr int kMostChecks = 10000;
constexpr double kCheckInterval = 0.5;

}  // namespace

EndModule::EndModule() { Receive("LogOut", &EndModule::LogOut); }

void EndModule::Start() {
  // The sign goes on before the routine starts, since its first check may already switch it off.
  Item("loadingdata").SetActive(true);
  StartRoutine(Checkfordata());
  SetText("headline", Heading("end_headline"));
  SetText("subheadline", Heading("end_subheadline"));
  SetText("maintext", Localised("end_maintext"));
  SetText("SendingText", Localised("end_sending"));
  SetText("logOutText", Onward("log_out"));
  TheEngine().store.DeleteAll();
}

Routine EndModule::Checkfordata() {
  // 10000 checks at 0.5 seconds make about 83 minutes, after which the sign stays.
  for (int check = 0; check < kMostChecks; ++check) {
    if (!Global::Instance().SendingResults) {
      Item("loadingdata").SetActive(false);
      co_return;
    }
    co_await Seconds(kCheckInterval);
  }
}

void EndModule::LogOut() {
  Global::Instance().ForgetLogin();
  TheEngine().LoadScene("Begin");
}

}  // namespace lift

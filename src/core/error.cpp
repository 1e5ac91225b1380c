#include "core/error.h"

#include "engine/instance.h"

namespace lift {

Error& Error::Instance() { return FindOrCreateInstance<Error>("Error"); }

void Error::Awake() { Object().KeepAcrossScenes(); }

void Error::SetError(const std::string& message, bool backtologin, bool hidemaintext) {
  message_ = message;
  returnToLogin_ = backtologin;
  hideMainText_ = hidemaintext;
  TheEngine().LoadScene("ErrorScene");
}

}  // namespace lift

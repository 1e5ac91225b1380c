/*
 * Stores a failure report and loads the error scene, at once or, while a hold lives, from a later
 * Update. The object survives scene changes, so the report is still there when that scene reads
 * it.
 */
#include "core/error.h"

#include "engine/instance.h"

namespace lift {

Error& Error::Instance() { return FindOrCreateInstance<Error>("Error"); }

void Error::Awake() { Object().KeepAcrossScenes(); }

void Error::SetError(const std::string& message, bool backtologin, bool hidemaintext) {
  message_ = message;
  returnToLogin_ = backtologin;
  hideMainText_ = hidemaintext;
  waiting_ = IsHeld();
  if (!waiting_) TheEngine().LoadScene("ErrorScene");
}

std::shared_ptr<void> Error::Hold() {
  auto token = std::make_shared<bool>();
  // Only a weak reference is kept, so the hold ends when the caller drops its last copy of the
  // token.
  holds_.push_back(token);
  return token;
}

void Error::Update() {
  if (!waiting_ || IsHeld()) return;
  waiting_ = false;
  TheEngine().LoadScene("ErrorScene");
}

bool Error::IsHeld() {
  std::erase_if(holds_, [](const std::weak_ptr<void>& hold) { return hold.expired(); });
  return !holds_.empty();
}

}  // namespace lift

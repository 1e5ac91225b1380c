/*
 * Gathers touch and key events as they arrive and turns them into a fixed state for each frame.
 * The event methods change only contacts_, down_ and newlyPressed_; BeginFrame derives from them
 * what the getters return.
 */
#include "engine/input.h"

#include <utility>

namespace lift {

Input::Contact* Input::FindContact(int id) {
  for (Contact& contact : contacts_) {
    // A lifted contact may still wait to be shown as ended while its id is already in use again.
    if (contact.touch.id == id && !contact.lifted) return &contact;
  }
  return nullptr;
}

void Input::BeginTouch(int id, Vec2 position, bool overInterface) {
  EndTouch(id);
  contacts_.push_back({{id, Touch::Phase::Began, position, overInterface}});
}

void Input::MoveTouch(int id, Vec2 position) {
  // A touch begins where the finger came down, however far it slides before the next frame.
  Contact* contact = FindContact(id);
  if (!contact || !contact->seen) return;
  contact->moved |= contact->touch.position != position;
  contact->touch.position = position;
}

void Input::EndTouch(int id) {
  if (Contact* contact = FindContact(id)) contact->lifted = true;
}

void Input::PressKey(Key key) {
  // A repeated press of a key that is already down is not a new press.
  if (down_.insert(key).second) newlyPressed_.insert(key);
}

void Input::ReleaseKey(Key key) { down_.erase(key); }

void Input::ReleaseAll() {
  down_.clear();
  for (Contact& contact : contacts_) contact.lifted = true;
}

void Input::BeginFrame() {
  pressed_ = std::exchange(newlyPressed_, {});
  held_ = down_;
  // Adds the keys that were pressed and released between two frames.
  held_.insert(pressed_.begin(), pressed_.end());

  touches_.clear();
  for (Contact& contact : contacts_) {
    using enum Touch::Phase;
    // The first showing keeps the phase Began even if the finger is already up; Ended follows in
    // the next frame, and only then is the contact dropped.
    if (std::exchange(contact.seen, true)) {
      const bool moved = std::exchange(contact.moved, false);
      contact.touch.phase = contact.lifted ? Ended : moved ? Moved : Stationary;
    }
    touches_.push_back(contact.touch);
  }
  std::erase_if(contacts_,
                [](const Contact& contact) { return contact.touch.phase == Touch::Phase::Ended; });
}

}  // namespace lift

/*
 * Turns the lines of a storyboard into rows of the listeners that play them. The methods that name
 * content first report it through Announce, then look up the listener, note it with Given and add
 * a row for the cue's states. They return the cue itself, so that calls can be chained. The list
 * of noted listeners is shared by all cues until TakeListenersGiven empties it.
 */
#include "scenarios/cue.h"

#include <algorithm>

#include "scenarios/notify.h"
#include "ui/help_v.h"
#include "ui/knowledge_check.h"

namespace lift {
namespace {

/// Long enough that a pulse lasts until the next one replaces it.
constexpr float kPulseSeconds = 3600;

}  // namespace

// Called before the listener is looked up, so content is reported even if the scene lacks the
// listener. Empty names are passed over, such as the video of a page that has none.
void Cue::Announce(Content kind, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (onContentNamed && !name.empty()) onContentNamed(kind, name);
  }
}

std::vector<const Component*> Cue::TakeListenersGiven() {
  // The exchange hands over the list and leaves an empty one, so the next storyboard starts
  // afresh.
  return std::exchange(listenersGiven_, {});
}

// The search keeps the order of the first rows, which a set of pointers would lose.
void Cue::Given(const Component* listener) {
  if (std::ranges::find(listenersGiven_, listener) == listenersGiven_.end()) {
    listenersGiven_.push_back(listener);
  }
}

Cue& Cue::Help(const std::string& textId, Duration delay, int iconHeight) {
  Announce(Content::Text, {textId});
  // A Duration counts in seconds as a float, so count() turns 6s into 6 and 500ms into 0.5.
  HelpV::Instance().AddHelpText(states_, textId, delay.count(), iconHeight);
  return *this;
}

Cue& Cue::HideHelp() {
  HelpV::Instance().HideText(states_);
  return *this;
}

Cue& Cue::Dialog(const std::string& textId, Duration delay, const std::string& then) {
  Announce(Content::Text, {textId});
  InfoV& window = InfoV::Instance();
  Given(&window);
  window.AddText(states_, textId, delay.count(), then);
  // The state that the dialog sends also closes it. Describe leaves this out, so a tour adds its
  // own hide state for the end.
  window.AddHideState({then});
  return *this;
}

Cue& Cue::Describe(const std::string& textId, Duration delay, const std::string& then) {
  Announce(Content::Text, {textId});
  ComponentsV& window = ComponentsV::Instance();
  Given(&window);
  window.AddText(states_, textId, delay.count(), then);
  return *this;
}

Cue& Cue::Ask(Duration delay, const std::string& then, const std::string& bankId) {
  // Without a bank id the state names are the question ids, one for each state of the cue.
  Announce(Content::Question, bankId.empty() ? states_ : StateNames{bankId});
  // An Instance that gives a pointer may be null when the scene lacks the listener, so it is
  // tested. Those that give a reference are used directly.
  auto* window = KnowledgeTest::Instance();
  if (window) Given(window);
  if (window && bankId.empty()) {
    window->AddQuestion(states_, then, delay.count());
  } else if (window) {
    // A question with its own id is fetched while the row is being written, not when the state
    // arrives.
    const Question question = KnowledgeCheck::Instance().GetQuestion(bankId);
    window->AddQuestion(states_, question, then, delay.count());
  }
  return *this;
}

Cue& Cue::Picture(const std::string& name, Duration delay, Duration showTime, Vec2 offset) {
  Announce(Content::Picture, {name});
  if (auto* window = HelpImage::Instance()) {
    Given(window);
    window->AddImage(states_, name, delay.count(), showTime.count(), offset);
  }
  return *this;
}

// The three lists run in parallel: index 1 in each belongs to the second page. Empty entries must
// stay in, or later pictures and videos would slip to the wrong page.
Cue& Cue::Revise(Duration delay, const std::string& then, const std::vector<Page>& pages) {
  std::vector<std::string> texts, pictures, videos;
  for (const Page& page : pages) {
    texts.push_back(page.text);
    pictures.push_back(page.picture);
    videos.push_back(page.video);
  }
  Announce(Content::Text, texts);
  Announce(Content::Picture, pictures);
  Announce(Content::Video, videos);
  RevisionBox& box = RevisionBox::Instance();
  Given(&box);
  // AddRevision takes a single state, unlike the other listeners, so a cue on two states adds two
  // rows.
  for (const std::string& state : states_) {
    box.AddRevision(state, texts, pictures, videos, delay.count(), then);
  }
  return *this;
}

// Slots count from the left: 0, 1, 2. Icons and return states are passed apart and must keep the
// same order.
Cue& Cue::Choose(const std::array<Choice, 3>& choices, int correct) {
  const auto& [left, middle, right] = choices;
  Announce(Content::Picture, {left.icon, middle.icon, right.icon});
  if (auto* popup = ClickIcon::Instance()) {
    Given(popup);
    popup->AddClickHUD(states_, {left.icon, middle.icon, right.icon},
                       {left.then, middle.then, right.then}, correct);
  }
  return *this;
}

Cue& Cue::Fly(const std::string& camera, Duration delay, const std::string& then) {
  Announce(Content::Object, {camera});
  if (auto* mover = MoveCamera::Instance()) {
    Given(mover);
    mover->AddCamera(states_, camera, then, delay.count());
  }
  return *this;
}

// Differs from Fly only in the flag that moves the camera at once.
Cue& Cue::Jump(const std::string& camera, Duration delay, const std::string& then) {
  Announce(Content::Object, {camera});
  if (auto* mover = MoveCamera::Instance()) {
    Given(mover);
    mover->AddCamera(states_, camera, then, delay.count(), /*moveInstant=*/true);
  }
  return *this;
}

Cue& Cue::BlackOut(Duration delay) {
  // Goes to the same listener as Fly and Jump, so a black-out can cover a jump on the same state.
  if (auto* mover = MoveCamera::Instance()) {
    Given(mover);
    mover->AddFade(states_, delay.count());
  }
  return *this;
}

Cue& Cue::Zoom(const std::string& object, const Zooming& zooming) {
  Announce(Content::Object, {object});
  if (auto* zoom = ZoomOnClick::Instance()) {
    Given(zoom);
    zoom->AddZoom(states_, object, zooming.distance, zooming.hold.count(), zooming.zoomTime);
  }
  return *this;
}

Cue& Cue::Hint(const std::vector<std::string>& hoverObjects) {
  Announce(Content::Object, hoverObjects);
  // The long pulse time keeps the hint going until another replaces it. Given is not called here,
  // in contrast to Pulse.
  if (auto* hint = Highlight2::Instance()) hint->AddHighlight(states_, hoverObjects, kPulseSeconds);
  return *this;
}

Cue& Cue::Pulse(const std::vector<std::string>& hoverObjects) {
  Announce(Content::Object, hoverObjects);
  if (auto* pulse = Highlight::Instance()) {
    Given(pulse);
    pulse->AddHighlight(states_, hoverObjects, kPulseSeconds);
  }
  return *this;
}

Cue& Cue::Chime() {
  if (auto* alert = CorrectAlert::Instance()) {
    Given(alert);
    alert->AddState(states_);
  }
  return *this;
}

Cue& Cue::LampOn(Duration delay) {
  SwitchLight& lamp = SwitchLight::Instance();
  Given(&lamp);
  lamp.AddState(states_, delay.count());
  return *this;
}

Cue& Cue::LampOff(Duration delay) {
  SwitchLight& lamp = SwitchLight::Instance();
  Given(&lamp);
  // The flag tells a lamp that stays off from one that comes back. Both kinds share the listener's
  // one method for switching off.
  lamp.AddRemoveState(states_, delay.count(), /*turnonagain=*/false);
  return *this;
}

Cue& Cue::LampOffAndOn(Duration delay) {
  SwitchLight& lamp = SwitchLight::Instance();
  Given(&lamp);
  lamp.AddRemoveState(states_, delay.count(), /*turnonagain=*/true);
  return *this;
}

}  // namespace lift

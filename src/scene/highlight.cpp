/*
 * Makes scene objects pulse for a set time when a state arrives. Registration checks and prepares
 * the objects; an update starts a routine that dresses them, starts the shared clock and waits.
 * Meanwhile the frame update feeds a sine wave to the drawing method of the derived class, which
 * changes either a shared material's alpha or each object's colour and light. When the time is up,
 * the routine stops the clock and undresses the objects.
 */
#include "scene/highlight.h"

#include <cmath>

#include "engine/instance.h"
#include "scene/mouse_over_object.h"

namespace lift {
namespace {

// One full swing takes 2π / 2.5, about 2.5 seconds.
constexpr float kRadiansPerSecond = 2.5f;
// A strong cyan, unlike the aluminium, yellow, red and dark blue of the parts.
constexpr Color kHintColor{0, 0.85f, 1};

constexpr Color kBlinkBaseColor{0.64f, 0.64f, 0};
constexpr Light kBlinkLight{.color = {1, 1, 0}, .intensity = 0, .range = 1.77f, .enabled = false};

template <class Listener>
Listener* FindListener() {
  return FindInstance<Listener>(Log::Error, MouseOverObject::kMissing);
}

void SetClickable(const std::string& name, bool clickable) {
  SceneObject* object = TheEngine().FindObject(name);
  if (!object) return;
  object->tag = clickable ? MouseOverObject::kClickTag : SceneObject::kUntagged;
  // Only a mesh collider is switched; with other shapes the tag alone changes.
  if (object->collider && object->collider->shape == Collider::Shape::Mesh) {
    object->collider->enabled = clickable;
  }
}

}  // namespace

void PulseListener::AddHighlight(const StateNames& state,
                                 const std::vector<std::string>& objectName, float time) {
  for (std::size_t i = 0; i < state.size(); ++i) {
    const std::string name = i < objectName.size() ? objectName[i] : "";
    if (SceneObject* object = TheEngine().FindObject(name)) {
      Prepare(*object);
      // With states a, b and objects x, y, state a depends on x and b on y, yet both rows pulse x
      // and y.
      rows_.Add({state[i]}, {objectName, time});
    } else {
      Log::Error("No object found with name " + name);
    }
  }
}

void PulseListener::UpdateHighlight(const std::string& state) {
  if (const Row* row = rows_.First(state)) StartRoutine(Pulse(*row));
}

Routine PulseListener::Pulse(Row row) {
  for (const std::string& name : row.objects) {
    if (!Begin(name)) continue;
    pulse_ = true;
    pulseTime_ = 0;
  }
  co_await Seconds(row.time);
  // Of overlapping pulses, the first to wake clears the flag and cleans up. A later one finds it
  // false and does nothing, unless a new pulse has set it again.
  if (std::exchange(pulse_, false)) End(row);
}

void PulseListener::Update() {
  if (!pulse_) return;
  Draw(std::sin(pulseTime_));
  pulseTime_ += kRadiansPerSecond * TheEngine().clock.FrameTime();
}

void ShellPulse::Awake() {
  pulseMaterial_ = LoadMaterial("MouseHover2");
  pulseMaterial_->color = SceneValues().GetColor("mouseOverColor", kHintColor);
  exitMaterial_ = LoadMaterial("MouseExit");
}

bool ShellPulse::Begin(const std::string& name) {
  SceneObject* object = TheEngine().FindObject(name);
  if (!object) return false;
  // The material is shared, so its alpha goes to 0 before the shell is switched on, which avoids a
  // flash at the old value.
  Draw(0);
  if (object->renderer) {
    object->renderer->SetMaterial(pulseMaterial_);
    object->renderer->enabled = true;
  }
  return true;
}

void ShellPulse::End(const Row& row) {
  // The clock has stopped, so the shells of other pulses must not freeze half lit.
  Draw(0);
  for (const std::string& name : row.objects) {
    SceneObject* object = TheEngine().FindObject(name);
    if (object && object->renderer) object->renderer->SetMaterial(exitMaterial_);
  }
}

void ShellPulse::Draw(float wave) { pulseMaterial_->color.a = wave; }

Highlight* Highlight::Instance() { return FindListener<Highlight>(); }

Highlight2* Highlight2::Instance() { return FindListener<Highlight2>(); }

void Highlight2::UpdateHighlight(const std::string& state) {
  Log::Info("Updating highlight");
  // A state without a row forgets the current one but leaves a running pulse alone.
  if (!rows_.First(state)) return currentState_.clear();
  if (UseHighLightEnabled) highLightEnabled_ = false;
  currentState_ = state;
  // An earlier pulse still waiting would otherwise wake during the new one and end it too soon.
  StopAllRoutines();
  ShellPulse::UpdateHighlight(state);
}

void Highlight2::SetHighLightEnabled(bool enabled) {
  if (enabled) {
    pulseTime_ = 0;
    if (!currentState_.empty() && pulse_) UpdateHighlight(currentState_);
  }
  // Set last, because the restart above clears the flag when new pulses start unseen.
  highLightEnabled_ = enabled;
}

void Highlight2::AddIndividualHighlight(const std::string& name) { SetClickable(name, true); }

void Highlight2::RemoveIndividualHighlight(const std::string& name) { SetClickable(name, false); }

bool Highlight2::Begin(const std::string& name) {
  Log::Info("Starting Hover Highlight on: " + name);
  const bool found = ShellPulse::Begin(name);
  if (!found) Log::Error("Can't find object to highlight named: " + name);
  return found;
}

void Highlight2::Update() {
  // While unseen, the wave stands still, but the routine's waiting time runs on.
  if (highLightEnabled_) ShellPulse::Update();
}

Blink* Blink::Instance() { return FindListener<Blink>(); }

// Serves both as setup and as cleanup: it restores the base colour and replaces the light with one
// that is off.
void Blink::Prepare(SceneObject& object) {
  if (object.renderer) object.renderer->SetColor(kBlinkBaseColor);
  object.light = kBlinkLight;
}

bool Blink::Begin(const std::string& name) {
  SceneObject* object = TheEngine().FindObject(name);
  if (!object) return false;
  pulsing_.push_back(object);
  if (object->light) object->light->enabled = true;
  if (object->renderer) object->renderer->enabled = true;
  return true;
}

void Blink::End(const Row&) {
  // The list is emptied as it is read, so objects from every overlapping pulse are reset, not just
  // those of the ending row.
  for (SceneObject* object : std::exchange(pulsing_, {})) Prepare(*object);
}

void Blink::Draw(float wave) {
  // The colour swings between 0.40 and 0.90, and the light's intensity between 0 and 1 in step
  // with it.
  const float yellow = 0.65f + 0.25f * wave;
  for (SceneObject* object : pulsing_) {
    if (object->renderer) object->renderer->SetColor({yellow, yellow, kBlinkBaseColor.b});
    if (object->light) object->light->intensity = 0.5f + 0.5f * wave;
  }
}

}  // namespace lift

/*
 * Runs the scene's frames and swaps scenes between them. The load calls only store a `Load`;
 * `FinishLoad` carries it out at either end of `Step`, outside the component callbacks and
 * routines of that frame. It reads the description, unloads the old scene, populates the new one
 * and starts its components. `objects_` owns the objects and they own their components, while
 * `components_` lists plain pointers in the order of adoption, which is also the order of
 * callbacks.
 */
#include "engine/engine.h"

#include <cassert>
#include <future>

#include "engine/content_error.h"
#include "engine/log.h"
#include "engine/model.h"
#include "engine/scene_description.h"

namespace lift {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

// A scene load under way. Its `work` token makes the engine count as waiting for outside work
// until the load is finished or replaced.
struct Engine::Load {
  Load(const Engine& engine, const std::string& name, std::launch launch)
      : work(engine.BeginOutsideWork()),
        description(std::async(launch, SceneDescription::Load, std::cref(engine.assets), name)) {}

  bool IsReading() const {
    // A deferred future reports `deferred`, not `timeout`, so a plain `LoadScene` never counts as
    // reading; its files are read inside `get()` on the calling thread.
    return description.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
  }

  std::shared_ptr<void> work;
  std::future<SceneDescription> description;
};

Engine& TheEngine() {
  assert(currentEngine);
  return *currentEngine;
}

Engine::Engine(Assets assets, Store store) : assets(std::move(assets)), store(std::move(store)) {
  assert(!currentEngine);
  currentEngine = this;
}

Engine::~Engine() {
  Clear();
  currentEngine = nullptr;
}

void Engine::Clear() {
  // `UnloadScene` spares kept objects, so the marks have to go first.
  for (const auto& object : objects_) object->kept_ = false;
  UnloadScene();
}

void Engine::Step(float seconds) {
  FinishLoad();
  clock.Advance(seconds);
  input.BeginFrame();
  StartNewComponents();
  ForEachActiveComponent(&Component::Update);
  scheduler_.ResumeDue();
  ForEachActiveComponent(&Component::LateUpdate);
  scheduler_.ResumeAtEndOfFrame();
  scheduler_.Sweep();
  FinishLoad();
}

void Engine::LoadScene(const std::string& name) {
  load_ = std::make_unique<Load>(*this, name, std::launch::deferred);
}

void Engine::LoadSceneAsync(const std::string& name) {
  // Replacing a load that is still being read waits for that read to end, because the future of an
  // async task blocks in its destructor.
  load_ = std::make_unique<Load>(*this, name, std::launch::async);
}

void Engine::FinishLoad() {
  if (!load_ || load_->IsReading()) return;
  SceneDescription description;
  try {
    // `load_` is emptied before `get()` can throw, so a failed load is dropped instead of being
    // tried again each frame. The old scene is still untouched here.
    description = std::exchange(load_, nullptr)->description.get();
  } catch (const ContentError& failure) {
    Log::Error(failure.what());
    return;
  }

  UnloadScene();
  sceneName_ = description.name;
  ++sceneSerial_;
  if (interfaceHost) canvas_ = interfaceHost->ReplaceInterface(description.interface);
  Populate(description);
  StartNewComponents();
}

void Engine::UnloadScene() {
  const auto leaves = [](const Component* component) { return !component->object_->kept_; };
  // The order matters: routines are stopped and swept while their components exist, and the
  // pointers are erased before the objects, because `leaves` reads through both.
  for (const Component* component : components_) {
    if (leaves(component)) scheduler_.StopAll(*component);
  }
  scheduler_.Sweep();
  std::erase_if(components_, leaves);
  std::erase_if(objects_, [](const auto& object) { return !object->kept_; });
  // Kept objects must not hold on to elements of the interface that goes with the old scene.
  for (const auto& object : objects_) object->element = {};
  canvas_ = {};
  overlay = {.notice = std::move(overlay.notice)};
}

void Engine::PlaceTemplate(const std::string& name) {
  try {
    Populate(SceneDescription::Load(assets, name));
  } catch (const ContentError& failure) {
    Log::Error(failure.what());
  }
}

void Engine::Populate(const SceneDescription& description) {
  if (description.model) Instantiate(description.model, *this);

  for (const auto& script : description.scripts) {
    auto component = scripts.Create(script.type);
    if (!component) {
      Log::Error("Scene " + description.name + ": there is no script \"" + script.type + "\"");
      continue;
    }
    SceneObject* object = FindObject(script.object);
    // A script joins the first active object of its name, which may come from the model, an
    // earlier script or, for a template, the current scene. If there is none, or it is a kept one,
    // a new object is made and tied to the interface element of that name.
    if (!object || object->kept_) {
      object = &CreateObject(script.object);
      object->element = canvas_.Find(script.object);
    }
    Adopt(*object, std::move(component),
          Values(script.values, "Scene " + description.name + ", script " + script.type));
  }
  // Waking waits until every script is adopted, so an `Awake` can find the others. The loop covers
  // older components too, which `Wake` passes over.
  for (std::size_t i = 0; i < components_.size(); ++i) Wake(*components_[i]);
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  return *objects_.emplace_back(std::make_unique<SceneObject>(std::move(name), parent));
}

Component& Engine::Adopt(SceneObject& object, std::unique_ptr<Component> component, Values values) {
  component->object_ = &object;
  component->values_ = std::move(values);
  components_.push_back(component.get());
  return *object.components_.emplace_back(std::move(component));
}

void Engine::Wake(Component& component) {
  // The flag is set before the call, so that a `PlaceTemplate` from within `Awake` does not wake
  // the same component again.
  if (!std::exchange(component.awake_, true)) component.Awake();
}

// Callbacks may add components, so these loops go by index.

void Engine::StartNewComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // This refers to the component, not to its slot in the list, so it stays valid when `Start`
    // adds components and the list reallocates.
    Component& component = *components_[i];
    // A component on an inactive object stays unstarted and is looked at again in the next pass.
    if (component.started_ || !component.object_->IsActive()) continue;
    component.started_ = true;
    component.Start();
  }
}

void Engine::ForEachActiveComponent(void (Component::*callback)()) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Components added during this pass are not started yet, so their first `Update` comes in the
    // next frame at the earliest.
    if (component.started_ && component.object_->IsActive()) (component.*callback)();
  }
}

SceneObject* Engine::FindObject(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->Name() == name && object->IsActive()) return object.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> tagged;
  for (const auto& object : objects_) {
    if (object->tag == tag && object->IsActive()) tagged.push_back(object.get());
  }
  return tagged;
}

}  // namespace lift

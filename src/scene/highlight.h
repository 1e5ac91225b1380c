#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "scene/listener_rows.h"

// The listeners that draw the trainee's eye by letting objects pulse.

namespace lift {

struct Material;

/// The rows and the clock of a pulse. All objects of one listener pulse in step, and the first
/// pulse to end stops the clock for all.
class PulseListener : public Component {
 public:
  /// Each state pulses all of `objectName` for `time` seconds. A state gets its row only if the
  /// name at its own position exists in the scene.
  void AddHighlight(const StateNames& state, const std::vector<std::string>& objectName,
                    float time);

  /// Starts the pulse of the state's first row.
  virtual void UpdateHighlight(const std::string& state);

 protected:
  struct Row {
    std::vector<std::string> objects;
    float time;
  };

  virtual void Prepare(SceneObject&) {}
  /// Dresses the named object for the pulse; false when there is no such object.
  virtual bool Begin(const std::string& name) = 0;
  virtual void End(const Row& row) = 0;
  /// Shows one moment of the pulse; `wave` swings from -1 to 1.
  virtual void Draw(float wave) = 0;
  void Update() override;

  ListenerRows<Row> rows_;
  bool pulse_ = false;
  float pulseTime_ = 0;

 private:
  Routine Pulse(Row row);
};

/// Pulses the alpha of hover objects, the shells round the parts to touch.
///
/// Scene value: `mouseOverColor`.
class ShellPulse : public PulseListener {
 protected:
  void Awake() override;
  bool Begin(const std::string& name) override;
  void End(const Row& row) override;
  void Draw(float wave) override;

 private:
  std::shared_ptr<Material> pulseMaterial_;
  std::shared_ptr<Material> exitMaterial_;
};

/// The pulse of the components tours, which always shows.
class Highlight : public ShellPulse {
 public:
  static Highlight* Instance();
};

/// The hint: one pulse at a time, unseen until it is asked for.
class Highlight2 : public ShellPulse {
 public:
  static Highlight2* Instance();

  void UpdateHighlight(const std::string& state) override;

  bool HighLightEnabled() const { return highLightEnabled_; }
  /// True restarts the current pulse and shows it.
  void SetHighLightEnabled(bool enabled);
  /// Whether every new pulse starts unseen.
  bool UseHighLightEnabled = false;

  /// Put the named object into picking, or take it out: by its tag and its mesh collider.
  void AddIndividualHighlight(const std::string& name);
  void RemoveIndividualHighlight(const std::string& name);

 private:
  bool Begin(const std::string& name) override;
  void Update() override;

  bool highLightEnabled_ = false;
  std::string currentState_;
};

/// Pulses the colour of objects and a yellow light on each.
class Blink : public PulseListener {
 public:
  static Blink* Instance();

 private:
  void Prepare(SceneObject& object) override;
  bool Begin(const std::string& name) override;
  void End(const Row& row) override;
  void Draw(float wave) override;

  std::vector<SceneObject*> pulsing_;
};

}  // namespace lift

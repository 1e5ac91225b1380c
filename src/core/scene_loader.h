#pragma once

#include <string>

#include "engine/component.h"

namespace lift {

/// Holds the trainee's place in the course and decides which scene comes next.
///
/// A scene is either loaded at once or requested. A request is carried out in the background from
/// the next frame on, and a later request of the same frame replaces it.
class SceneLoader : public Component {
 public:
  static SceneLoader& Instance();

  /// Loads the introduction, the end screen, or the card of any other id; all but the end screen's
  /// become `CurrentId`. A negative id does nothing.
  void StartScene(int scene);
  /// Requests the scene of the current module, or the menu when there is no such module.
  void SwitchScene();
  /// Starts what follows the module on show: the next one, or the end screen.
  void NextScene();
  /// Starts the first module that is not passed; the card of id 0 when all are.
  void NextUnfinishedScene();
  /// Starts the introduction when nothing was attempted yet, and otherwise requests the menu.
  void SelectStartScene();

  /// Request the menu.
  void MainMenu() { requested_ = "MainMenu"; }
  void LoadMain() { MainMenu(); }
  /// Requests the screen that fetches the scores.
  void GetResults() { requested_ = "GetResults"; }

  /// The category of the results tree that holds the current module.
  int CurrentCategory = 1;
  /// The current module; 0 when none is left to do, -1 before one was chosen.
  int CurrentId = -1;

 private:
  void Awake() override;
  void Update() override;

  std::string requested_;
};

}  // namespace lift

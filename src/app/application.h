#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene_view.h"
#include "core/course_setup.h"
#include "core/settings.h"
#include "engine/engine.h"

class QQuickItem;
class QQuickView;

namespace lift {

class Host;
class InputRouter;

/// The whole program in its window, but for the loop that calls `Step`. Needs a `QGuiApplication`.
class Application final : private InterfaceHost {
 public:
  struct Options {
    /// The default course with the settings that ship with the program; throws a `ContentError`.
    static Options Shipped();

    const CourseSetup* course = &CourseSetup::All().front();
    Settings settings;
    /// Folders that are searched before the course's own.
    std::vector<std::string> extraAssetRoots;
    /// Empty to store nothing on the device.
    std::string storeFile;
    Vec2 windowSize{1280, 720};
    /// Empty to start with no scene.
    std::string firstScene = "Begin";
  };

  /// Opens the window; the first scene loads with the first `Step`.
  explicit Application(const Options& options);
  ~Application();

  /// Runs one frame of `seconds` and hands what changed to the window.
  void Step(float seconds);

  QQuickView& Window() const { return *window_; }
  SceneView::Statistics Drawn() const { return sceneView_->Drawn(); }

 private:
  ui::Element ReplaceInterface(const std::string& source) override;
  void FitCanvas();
  void ShowOverlay();

  Engine engine_;
  Overlay shownOverlay_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<InputRouter> inputRouter_;
  std::unique_ptr<QQuickView> window_;
  std::unique_ptr<SceneView> sceneView_;
};

/// The folder of the files that ship with the program, in the build tree or where it is installed.
std::string AssetsFolder();

}  // namespace lift

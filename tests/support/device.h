#pragma once

#include <QtCore/qnamespace.h>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/application.h"
#include "support/log_capture.h"
#include "support/screen.h"
#include "support/stepper.h"

class QObject;

namespace lift::test {

/// The shipped options with the course of that name.
Application::Options OptionsFor(const std::string& course);

/// The real program in its window on a stepped clock, worked by touch and key events.
///
/// Items are named by `objectName`; a path such as "TestWindow/NextButton" looks inside an item.
class Device : public Stepper {
 public:
  explicit Device(const Application::Options& options = Application::Options::Shipped());

  /// The item at `path`; empty when there is none.
  template <class Handle = ui::Element>
  Handle Find(const std::string& path) const {
    return FindElement(path).As<Handle>();
  }
  std::string TextOf(const std::string& path) const { return Find<ui::Label>(path).Text(); }
  /// The item is on, not faded out, and its centre is on the screen.
  bool IsShown(const std::string& path) const;
  /// The item is shown and enabled.
  bool CanTap(const std::string& path) const;

  /// Waits until the item can be tapped and taps its centre. Throws when it never can.
  void Tap(const std::string& path);
  /// Taps the button, or presses it by keys when `usesKeys`, with Space and Return in turn.
  void Press(const std::string& path);
  /// Puts a finger down on each point for one frame, and runs one more frame.
  void TapAt(const std::vector<Vec2>& points);
  void TapAt(Vec2 point) { TapAt(std::vector{point}); }
  /// Moves one finger along `points`, a frame for each.
  void Drag(const std::vector<Vec2>& points);
  /// Holds all these `Qt::Key`s, pressed in order, for one frame.
  void PressKeys(std::initializer_list<int> keys);
  /// Moves the focus with Tab, or with Shift+Tab, until the item has it; false if it goes out of
  /// reach first. Throws when it is not on show, or never takes the focus.
  bool TabTo(const std::string& path, bool backwards = false);
  /// Presses the button by keys alone: Escape if it closes its window, or else Tab up to it and
  /// `key`, which is Space or Return. False, as `TabTo`, if it went out of reach.
  bool PressByKeys(const std::string& path, int key = Qt::Key_Space);
  /// The item has the keyboard focus, and a button's ring shows it.
  bool ShowsFocus(const std::string& path) const;
  /// Types ASCII text into the item that has the focus.
  void Type(const std::string& text);
  void Resize(Vec2 size);

  /// Runs until that scene is on show. Throws, naming the one that is, when it does not open.
  void Reach(const std::string& scene);

  void SaveScreenshot(const std::string& path);
  /// Saves NAME.png in the folder that the variable LIFT_TEST_SHOTS names, if it is set.
  void SaveScreenshotIfAsked(const std::string& name);

  /// From now on the window is drawn for screenshots alone, which makes long runs much faster;
  /// false lets it draw itself again whenever it has changed.
  void DrawOnlyScreenshots(bool only = true);

  /// Draws one frame now, all the same.
  void Draw();

  /// How `Press` works a button.
  bool usesKeys = false;
  /// Called after every frame of the program.
  std::function<void()> afterFrame;
  /// How long the program took for its last frame, drawing aside.
  std::chrono::nanoseconds lastFrameCost{};
  LogCapture log;
  Application application;

 private:
  void RunFrame(float seconds) override;
  ui::Element FindElement(const std::string& path) const;
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
  bool HoldsFocusOutOfSight() const;

  int presses_ = 0;
  QObject* repaintBlocker_ = nullptr;
};

}  // namespace lift::test

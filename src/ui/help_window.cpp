/*
 * Shows the instruction text and keeps the window at the top edge of the canvas. The position is
 * worked out after the text is fitted, since the height changes then, and again in each update.
 */
#include "ui/help_window.h"

#include "engine/instance.h"

namespace lift {

namespace {

constexpr float kFrame = 50;
constexpr float kTallest = 300;
constexpr float kTopMargin = 5;

}  // namespace

HelpWindow* HelpWindow::Instance() {
  return FindInstance<HelpWindow>(Log::Info,
                                  "Could not find help window, please attach the script to "
                                  "helpwindow object and make sure it is in the scene");
}

HelpWindow::HelpWindow() : TextWindow("HelpWindow", kFrame, kTallest) {}

void HelpWindow::Start() {
  SetActive(true);
  HideInstant();
}

// The top edge of the canvas moves when the device is turned or the program's window is resized.
void HelpWindow::Update() { PlaceAtTop(); }

void HelpWindow::SetText(const std::string& text, bool revision) {
  Text(text);
  // In revision the text is replaced but the window is left open or closed as it was.
  if (!revision) Show();
}

void HelpWindow::OnFitted(float textHeight) {
  Log::Info("Preferred Height: " + Log::Decimal(textHeight));
  Log::Info("Centering - Canvas Height: " + Log::Decimal(TheEngine().screen.CanvasScale()) +
            " Window.height: " + Log::Decimal(Window().Size().y));
  PlaceAtTop();
}

// Going through `Place` matters here: during a collapse it changes only the home, so the call in
// each update does not pull the window back into view.
void HelpWindow::PlaceAtTop() {
  const Screen& screen = TheEngine().screen;
  const float canvasHeight = screen.size.y / screen.CanvasScale();
  // Measured from the canvas centre: a window 100 high on a canvas of 800 is placed at 350 - 5 =
  // 345, so its top edge is at 395, 5 below the canvas edge.
  Place({0, (canvasHeight - Window().Size().y) / 2 - kTopMargin});
}

}  // namespace lift

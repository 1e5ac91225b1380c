/*
 * Works the whole application through Qt's test events and reads the outcome from the items on its
 * canvas. Input goes to the window, and frames are then stepped so that the program can respond;
 * RunFrame is where the application advances. Waits go through RunUntil, and most turn a timeout
 * into an exception that names the scene or item. Press leads to Tap, or through PressByKeys and
 * TabTo to key events.
 */
#include "support/device.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <stdexcept>
#include <utility>

namespace lift::test {
namespace {

QTest::QTouchEventSequence Touches(QWindow& window) {
  // Static, so that one touch device serves the whole process instead of a new one for each event.
  static QPointingDevice* const screen = QTest::createTouchDevice();
  return QTest::touchEvent(&window, screen);
}

QPoint ToPoint(Vec2 point) { return QPointF(point.x, point.y).toPoint(); }

// Swallows the UpdateRequest events by which Qt has a window repaint itself. The window is its
// parent, and deletes it if DrawOnlyScreenshots has not done so before.
class RepaintBlocker : public QObject {
 public:
  explicit RepaintBlocker(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest;
  }
};

}  // namespace

Application::Options OptionsFor(const std::string& course) {
  auto options = Application::Options::Shipped();
  options.course = CourseSetup::Find(course);
  if (!options.course) throw std::runtime_error("There is no course " + course);
  return options;
}

Device::Device(const Application::Options& options) : application(options) {
  // Fails at once when no window appears, rather than in some later wait for an item.
  if (!QTest::qWaitForWindowExposed(&application.Window())) {
    throw std::runtime_error("The window did not open");
  }
}

void Device::RunFrame(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  application.Step(seconds);
  // Taken before afterFrame runs, so that the callback's own time does not count.
  lastFrameCost = std::chrono::steady_clock::now() - start;
  if (afterFrame) afterFrame();
}

void Device::DrawOnlyScreenshots(bool only) {
  // Repeated calls are harmless: a second true keeps the existing blocker, and a second false
  // deletes a null pointer. Qt drops an event filter when it is destroyed.
  if (only && !repaintBlocker_) repaintBlocker_ = new RepaintBlocker(application.Window());
  if (!only) delete std::exchange(repaintBlocker_, nullptr);
}

void Device::Draw() {
  QEvent request(QEvent::UpdateRequest);
  // A direct call to event passes by event filters, so this draws even while the blocker is
  // installed. The cast is needed because event is public in QObject but protected in the window
  // classes.
  static_cast<QObject&>(application.Window()).event(&request);
}

ui::Element Device::FindElement(const std::string& path) const {
  ui::Element element = TheEngine().Canvas();
  for (const QString& name : QString::fromStdString(path).split('/')) {
    element = element.Find(name.toStdString());
  }
  return element;
}

bool Device::IsShown(const std::string& path) const { return test::IsShown(Find(path)); }

bool Device::CanTap(const std::string& path) const {
  const ui::Element element = Find(path);
  return element.IsInteractable() && test::IsShown(element);
}

void Device::Tap(const std::string& path) {
  if (!RunUntil([&] { return CanTap(path); })) {
    throw std::runtime_error(path + " cannot be tapped in " + TheEngine().SceneName());
  }
  // The tap goes to a point and not to an item, so the layout must be settled before the centre is
  // read.
  LayOut();
  TapAt(CentreOf(Find(path)));
}

void Device::Press(const std::string& path) {
  if (!usesKeys) return Tap(path);
  (void)PressByKeys(path, presses_++ % 2 ? Qt::Key_Return : Qt::Key_Space);
}

void Device::TapAt(const std::vector<Vec2>& points) {
  for (const auto change :
       {&QTest::QTouchEventSequence::press, &QTest::QTouchEventSequence::release}) {
    // All fingers share one sequence and one commit, so the window gets them as a single event:
    // first all pressed, then, a frame later, all released.
    auto touches = Touches(application.Window());
    for (int finger = 0; const Vec2 point : points)
      (touches.*change)(finger++, ToPoint(point), nullptr);
    touches.commit();
    Step();
  }
}

void Device::Drag(const std::vector<Vec2>& points) {
  // There must be at least one point. Each temporary sequence sends its event when it is destroyed
  // at the end of the statement, and the first move repeats the position of the press.
  Touches(application.Window()).press(0, ToPoint(points.front()));
  for (const Vec2 point : points) {
    Touches(application.Window()).move(0, ToPoint(point));
    Step();
  }
  Touches(application.Window()).release(0, ToPoint(points.back()));
  Step();
}

void Device::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(&application.Window(), key, modifiers);
  Step();
  QTest::keyRelease(&application.Window(), key, modifiers);
  Step();
}

bool Device::ShowsFocus(const std::string& path) const {
  const QQuickItem* item = Find(path).Item();
  if (!item || !item->hasActiveFocus()) return false;
  // A text field shows the focus by its border, always.
  const QVariant ring = item->property("visualFocus");
  return !ring.isValid() || ring.toBool();
}

bool Device::HoldsFocusOutOfSight() const {
  // Items without a visualFocus property do not count, since an invalid QVariant converts to
  // false.
  QQuickItem* focused = application.Window().activeFocusItem();
  return focused && focused->property("visualFocus").toBool() &&
         !test::IsShown(ui::Element(focused));
}

bool Device::TabTo(const std::string& path, bool backwards) {
  if (!RunUntil([&] { return CanTap(path); })) {
    throw std::runtime_error(path + " is not on show in " + TheEngine().SceneName());
  }
  // Qt turns Shift+Tab into Backtab, as a keyboard sends it.
  const auto [key, modifiers] = backwards ? std::pair(Qt::Key_Backtab, Qt::ShiftModifier)
                                          : std::pair(Qt::Key_Tab, Qt::NoModifier);
  // The limit of 40 presses turns an item that Tab does not reach into the exception below instead
  // of an endless loop.
  for (int presses = 0; presses < 40 && !ShowsFocus(path); ++presses) {
    // Its window may close in the meantime, as it may under a finger on its way.
    if (!CanTap(path)) return false;
    PressKey(key, modifiers);
    // A window that slides or fades away may hold the focus until it has gone, and no longer.
    if (!RunUntil([&] { return !HoldsFocusOutOfSight(); }, 1)) {
      throw std::runtime_error("Tab gives the focus to " +
                               application.Window().activeFocusItem()->objectName().toStdString() +
                               ", which is out of sight, in " + TheEngine().SceneName());
    }
  }
  if (!ShowsFocus(path)) {
    throw std::runtime_error(path + " never takes the focus by Tab in " + TheEngine().SceneName());
  }
  return true;
}

bool Device::PressByKeys(const std::string& path, int key) {
  // Escape needs no focus, so such a button is not tabbed to. If the item never becomes tappable,
  // Find is skipped, and TabTo waits once more and then throws.
  if (RunUntil([&] { return CanTap(path); }) &&
      Find(path).Item()->property("closesWindow").toBool()) {
    PressKeys({Qt::Key_Escape});
    return true;
  }
  if (!TabTo(path)) return false;
  PressKeys({key});
  return true;
}

void Device::PressKeys(std::initializer_list<int> keys) {
  for (const int key : keys) QTest::keyPress(&application.Window(), static_cast<Qt::Key>(key));
  Step();
  for (const int key : keys) QTest::keyRelease(&application.Window(), static_cast<Qt::Key>(key));
  Step();
}

void Device::Type(const std::string& text) {
  for (const char character : text) {
    QTest::keyClick(&application.Window(), character);
    Step();
  }
}

void Device::Resize(Vec2 size) {
  application.Window().resize(ToPoint(size).x(), ToPoint(size).y());
  // The comparison is exact while ToPoint rounds, so the size must be in whole pixels: a width of
  // 100.5 asks for 101 and would never match.
  if (!RunUntil([&] { return TheEngine().screen.size == size; })) {
    throw std::runtime_error("The window kept its size");
  }
}

void Device::Reach(const std::string& scene) {
  if (!RunUntil([&] { return TheEngine().SceneName() == scene; }, 20)) {
    throw std::runtime_error(TheEngine().SceneName() + " does not lead to " + scene);
  }
}

void Device::SaveScreenshot(const std::string& path) {
  // grabWindow renders a frame of its own, so it works while repaints are blocked. With no format
  // given, the suffix of the path decides it.
  if (!application.Window().grabWindow().save(QString::fromStdString(path), nullptr, 80)) {
    throw std::runtime_error("Could not write " + path);
  }
}

void Device::SaveScreenshotIfAsked(const std::string& name) {
  // An unset variable reads as an empty string, so it saves nothing, just like an empty one.
  const std::string folder = qEnvironmentVariable("LIFT_TEST_SHOTS").toStdString();
  if (!folder.empty()) SaveScreenshot(folder + '/' + name + ".png");
}

}  // namespace lift::test

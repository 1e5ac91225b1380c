#include "support/device.h"

#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

namespace lift::test {
namespace {

QTest::QTouchEventSequence Touches(QWindow& window) {
  static QPointingDevice* const screen = QTest::createTouchDevice();
  return QTest::touchEvent(&window, screen);
}

QPoint ToPoint(Vec2 point) { return QPointF(point.x, point.y).toPoint(); }

Vec2 CentreOf(ui::Element element) {
  const auto corners = element.As<ui::Rectangle>().ScreenCorners();
  return (corners.min + corners.max) / 2.0f;
}

QRectF ScreenRect() { return {0, 0, TheEngine().screen.size.x, TheEngine().screen.size.y}; }

/// Where the letters of a label lie on the screen.
QRectF InkOf(const QQuickItem& label) { return label.mapRectToScene(label.boundingRect()); }

bool IsCutOff(const QQuickItem& label) {
  constexpr double kSlack = 1.5;
  if (label.property("truncated").toBool() ||
      label.property("contentWidth").toDouble() > label.width() + kSlack ||
      label.property("contentHeight").toDouble() > label.height() + kSlack) {
    return true;
  }
  const QRectF ink = InkOf(label).adjusted(kSlack, kSlack, -kSlack, -kSlack);
  for (const QQuickItem* item = label.parentItem(); item; item = item->parentItem()) {
    // What scrolls can be brought into view.
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool()) return false;
    if (item->clip() && !item->mapRectToScene(item->clipRect()).contains(ink)) return true;
  }
  return !ScreenRect().contains(ink);
}

/// Rows and columns place their items only just before a frame is drawn.
void LayOut() {
  for (const ui::Element& element : TheEngine().Canvas().Subtree())
    element.Item()->ensurePolished();
}

class RepaintBlocker : public QObject {
 public:
  explicit RepaintBlocker(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest;
  }
};

}  // namespace

bool IsShown(ui::Element element) {
  if (!element.IsActive()) return false;
  for (ui::Element item = element; item; item = item.Parent()) {
    if (item.Alpha() <= 0) return false;
  }
  return ScreenRect().contains(ToPoint(CentreOf(element)));
}

std::vector<std::string> FindTextFaults() {
  static const QRegularExpression kStandIn(
      R"(^#|[A-Za-z0-9]_[A-Za-z0-9]|No (text|answer) found for)");
  LayOut();
  std::vector<std::string> faults;
  for (const ui::Element& element : TheEngine().Canvas().Subtree()) {
    const std::string text = element.IsActive() ? element.As<ui::Label>().Text() : "";
    if (text.empty() || !IsShown(element)) continue;
    if (kStandIn.match(QString::fromStdString(text)).hasMatch()) {
      faults.push_back("an id stands in for a text: " + text);
    } else if (IsCutOff(*element.Item())) {
      faults.push_back("a text is cut off: " + text);
    }
  }
  return faults;
}

Device::Device(const Application::Options& options) : application(options) {
  application.Window().requestActivate();
  if (!QTest::qWaitForWindowExposed(&application.Window())) {
    throw std::runtime_error("The window did not open");
  }
}

void Device::RunFrame(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  application.Step(seconds);
  lastFrameCost = std::chrono::steady_clock::now() - start;
  if (afterFrame) afterFrame();
}

void Device::DrawOnlyScreenshots() { new RepaintBlocker(application.Window()); }

void Device::Draw() {
  QEvent request(QEvent::UpdateRequest);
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
  LayOut();
  TapAt(CentreOf(Find(path)));
}

void Device::TapAt(const std::vector<Vec2>& points) {
  for (const auto change :
       {&QTest::QTouchEventSequence::press, &QTest::QTouchEventSequence::release}) {
    auto touches = Touches(application.Window());
    for (int finger = 0; const Vec2 point : points)
      (touches.*change)(finger++, ToPoint(point), nullptr);
    touches.commit();
    Step();
  }
}

void Device::Drag(const std::vector<Vec2>& points) {
  Touches(application.Window()).press(0, ToPoint(points.front()));
  for (const Vec2 point : points) {
    Touches(application.Window()).move(0, ToPoint(point));
    Step();
  }
  Touches(application.Window()).release(0, ToPoint(points.back()));
  Step();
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
  if (!RunUntil([&] { return TheEngine().screen.size == size; })) {
    throw std::runtime_error("The window kept its size");
  }
}

bool Device::RunUntilScene(const std::string& name, double seconds) {
  return RunUntil([&] { return TheEngine().SceneName() == name; }, seconds);
}

void Device::SaveScreenshot(const std::string& path) {
  if (!application.Window().grabWindow().save(QString::fromStdString(path), nullptr, 80)) {
    throw std::runtime_error("Could not write " + path);
  }
}

}  // namespace lift::test

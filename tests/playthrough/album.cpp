/*
 * Saves numbered screenshots of a run and checks the camera's path for surfaces it meets. Watch
 * compares the camera with where it stood at the previous call, so the position is stored only
 * after the four checks have used it. The checks on clips and zooms take pictures through Shoot,
 * while those on the flight and the near plane only log. The sets of clips and cut objects keep a
 * condition that lasts for many frames from being reported again.
 */
#include "playthrough/album.h"

#include <QPainter>
#include <QQuickView>
#include <filesystem>
#include <fstream>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/raycast.h"
#include "engine/text.h"
#include "scenarios/scenario.h"
#include "scene/anim/actor_players.h"
#include "scene/zoom_on_click.h"
#include "support/screen.h"

namespace lift::test {
namespace {

// Goes from the player component to the Animation on the same object, and gives null when the
// scene has no such player.
template <class Player>
const Animation* MixerOf() {
  const Player* player = TheEngine().FindComponent<Player>();
  return player ? player->Object().template GetComponent<Animation>() : nullptr;
}

// Tabs and line breaks separate the fields and rows of help.tsv, so a text that kept them would
// split its own row.
std::string OneLine(std::string text) {
  for (char& letter : text) {
    if (letter == '\t' || letter == '\n' || letter == '\r') letter = ' ';
  }
  return text;
}

}  // namespace

Album::Album(Device& device, std::string folder, bool coverHelp)
    : device_(device), folder_(std::move(folder)), coverHelp_(coverHelp) {
  std::filesystem::create_directories(folder_);
}

void Album::Shoot(const std::string& subject) {
  const auto* scenario = TheEngine().FindComponent<Scenario>();
  // Adding 1000 and dropping the first digit pads with zeros: the 7th shot makes 1007 and so
  // "007".
  const std::string number = std::to_string(1000 + ++count_).substr(1);
  const std::string name = number + '-' + (scenario ? scenario->_currentState : "") + '-' + subject;
  const std::string path = folder_ + '/' + ReplaceAll(name, " ", "_") + ".png";
  if (!coverHelp_) {
    device_.SaveScreenshot(path);
    return;
  }
  // The key says what the covered help window asked for, so that a reader's answers can be graded.
  std::ofstream key(folder_ + "/help.tsv", std::ios::app);
  // A row is written even when no help is shown, with an empty second field, so that rows and
  // shots stay in step.
  const bool helpShown = IsShown(device_.Find("HelpWindow"));
  key << std::filesystem::path(path).filename().string() << '\t'
      << (helpShown ? OneLine(device_.TextOf("HelpWindow/ComponentsText")) : "") << '\n';
  QImage shot = device_.application.Window().grabWindow();
  QPainter painter(&shot);
  for (const char* window : {"HelpWindow", "HelpImage"}) {
    const ui::Element element = device_.Find(window);
    if (!IsShown(element)) continue;
    const auto corners = element.As<ui::Rectangle>().ScreenCorners();
    painter.fillRect(QRectF(corners.min.x, corners.min.y, corners.max.x - corners.min.x,
                            corners.max.y - corners.min.y),
                     QColor(128, 128, 128));
  }
  painter.end();
  if (!shot.save(QString::fromStdString(path), nullptr, 80)) {
    throw std::runtime_error("Could not write " + path);
  }
}

void Album::Watch() {
  if (!MainCamera()) return;
  WatchFigures();
  WatchFlight();
  WatchNearPlane();
  WatchZoom();
  cameraPosition_ = MainCamera()->WorldPosition();
}

void Album::WatchFigures() {
  for (const auto* mixer :
       {MixerOf<AnimateWorker>(), MixerOf<AnimateHelper>(), MixerOf<AnimateHands>()}) {
    if (!mixer) continue;
    for (const ClipState& clip : mixer->States()) {
      const bool isIdle = clip.layer == 0;
      // Layer 0 counts as idle and is not shot. Other clips wait for their middle: one of 3
      // seconds is due from 1.5 on.
      if (isIdle || !clip.IsPlaying() || clip.Time() < clip.Length() / 2) continue;
      // The state's address is the key, so a clip that plays again gives no second picture.
      if (shotClips_.insert(&clip).second) Shoot("clip-" + clip.Name());
    }
  }
}

void Album::WatchFlight() {
  constexpr float kShortestJump = 0.5f;
  const Vec3 way = MainCamera()->WorldPosition() - cameraPosition_;
  const float length = glm::length(way);
  // A still camera has no direction, and its zero length must not reach the division below. A move
  // of more than 0.5 between two calls is taken for a jump, not a flight.
  if (length == 0 || length > kShortestJump) return;
  // Looking back too finds a surface that the camera leaves through, whose front faces away.
  auto hit = RaycastOpaque({cameraPosition_, way / length}, length);
  if (!hit) hit = RaycastOpaque({cameraPosition_ + way, -way / length}, length);
  if (!hit) return;
  Log::Warning("The camera passes through " + hit->object->Name() + " after " +
               TheEngine().FindComponent<Scenario>()->_currentState);
}

void Album::WatchNearPlane() {
  const SceneObject& camera = *MainCamera();
  if (camera.WorldPosition() == cameraPosition_) return;
  // Rays over the screen, each to the near plane and a little beyond, and back from there: a
  // surface met either way is cut open by the near plane, or the camera is inside it.
  constexpr int kColumns = 16, kRows = 9;
  constexpr float kMargin = 0.01f;
  const Vec2 screen = TheEngine().screen.size;
  const Vec3 forward = ScreenPointToRay(camera, screen / 2.0f).direction;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The middle of a grid cell: on a screen of 1280 by 720 the first point is (40, 40) and the
      // next in its row (120, 40).
      const Vec2 point = screen * (Vec2(column, row) + 0.5f) / Vec2(kColumns, kRows);
      const Ray ray = ScreenPointToRay(camera, point);
      // The near plane's distance is measured straight ahead, so a slanted ray needs more length
      // to get there. With the plane at 0.1 and a cosine of 0.8, it takes 0.125, and the margin
      // makes that 0.135.
      const float reach = camera.camera->nearPlane / glm::dot(ray.direction, forward) + kMargin;
      auto hit = RaycastOpaque(ray, reach);
      if (!hit) hit = RaycastOpaque({ray.origin + ray.direction * reach, -ray.direction}, reach);
      if (!hit || !cutObjects_.insert(hit->object).second) continue;
      Log::Warning("The camera cuts into " + hit->object->Name() + " after " +
                   TheEngine().FindComponent<Scenario>()->_currentState);
    }
  }
}

void Album::WatchZoom() {
  const auto* zoom = TheEngine().FindComponent<ZoomOnClick>();
  const Vec3 position = MainCamera()->WorldPosition();
  // At rest, the position is kept as the one a zoom starts from, and the next zoom may be shot
  // again.
  if (!zoom || !zoom->IsMoving()) {
    zoomHome_ = position;
    closeUpShot_ = false;
  } else if (position == cameraPosition_ && position != zoomHome_ && !closeUpShot_) {
    closeUpShot_ = true;
    Shoot("zoom");
  }
}

}  // namespace lift::test

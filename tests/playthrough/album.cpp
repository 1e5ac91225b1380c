#include "playthrough/album.h"

#include <filesystem>

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/text.h"
#include "scenarios/scenario.h"
#include "scene/anim/actor_players.h"
#include "scene/zoom_on_click.h"

namespace lift::test {
namespace {

template <class Player>
const Animation* MixerOf() {
  const Player* player = TheEngine().FindComponent<Player>();
  return player ? player->Object().template GetComponent<Animation>() : nullptr;
}

}  // namespace

Album::Album(Device& device, std::string folder) : device_(device), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void Album::Shoot(const std::string& subject) {
  const auto* scenario = TheEngine().FindComponent<Scenario>();
  const std::string number = std::to_string(1000 + ++count_).substr(1);
  const std::string name = number + '-' + (scenario ? scenario->_currentState : "") + '-' + subject;
  device_.SaveScreenshot(folder_ + '/' + ReplaceAll(name, " ", "_") + ".png");
}

void Album::Watch() {
  if (!MainCamera()) return;
  WatchFigures();
  WatchZoom();
}

void Album::WatchFigures() {
  for (const auto* mixer :
       {MixerOf<AnimateWorker>(), MixerOf<AnimateHelper>(), MixerOf<AnimateHands>()}) {
    if (!mixer) continue;
    for (const ClipState& clip : mixer->States()) {
      const bool isIdle = clip.layer == 0;
      if (isIdle || !clip.IsPlaying() || clip.Time() < clip.Length() / 2) continue;
      if (shotClips_.insert(&clip).second) Shoot("clip-" + clip.Name());
    }
  }
}

void Album::WatchZoom() {
  const auto* zoom = TheEngine().FindComponent<ZoomOnClick>();
  const Vec3 position = MainCamera()->WorldPosition();
  if (!zoom || !zoom->IsMoving()) {
    zoomHome_ = position;
    closeUpShot_ = false;
  } else if (position == cameraPosition_ && position != zoomHome_ && !closeUpShot_) {
    closeUpShot_ = true;
    Shoot("zoom");
  }
  cameraPosition_ = position;
}

}  // namespace lift::test

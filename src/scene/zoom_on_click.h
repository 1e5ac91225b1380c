#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "scene/listener_rows.h"

namespace lift {

/// Flies the main camera close to an object, holds there, and flies back.
class ZoomOnClick : public Component {
 public:
  static ZoomOnClick* Instance();

  /// The camera ends on the object's x axis, looking at it, and holds for `zoomReturnDelay`
  /// seconds. `zoomTime` scales each leg: 30 takes about two seconds, 60 three and 210 six.
  void AddZoom(const StateNames& state, const std::string& zoomClickObject,
               float zoomDistanceFromObject, float zoomReturnDelay, float zoomTime);

  /// Starts the state's first zoom.
  void UpdateZoom(const std::string& state);
  /// Ends any zoom and leaves the camera where it is.
  void StopInstant();

  /// True until the camera is back, which is also how long picking is locked.
  bool IsMoving() const { return phase_ != Phase::Idle; }

 private:
  struct CZoom {
    std::string object;
    float distance = 0;
    float holdTime = 0;
    float zoomTime = 0;
  };
  enum class Phase { Idle, In, Hold, Back };

  void Update() override;
  void Enter(Phase phase);
  bool Approach(const Vec3& position, const Quat& rotation);

  ListenerRows<CZoom> rows_;
  CZoom zoom_;
  SceneObject* mainCamera_ = nullptr;
  SceneObject* target_ = nullptr;
  Transform home_;
  Phase phase_ = Phase::Idle;
  double phaseStart_ = 0;
};

}  // namespace lift

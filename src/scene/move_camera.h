#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "scene/listener_rows.h"

namespace lift {

/// Flies the main camera to marker objects, and blacks out the screen to hide a jump.
///
/// Scene value: `fadeTexture`, the picture of the black-out; plain black by default.
class MoveCamera : public Component {
 public:
  static constexpr float StopAtDistance = 0.05f;
  /// What the accessors of the camera's scripts log when there is none.
  static constexpr char kMissing[] =
      "Couldn't find a camera, please attach the move camera script to an object";

  static MoveCamera* Instance();

  /// After `delay` seconds the camera glides, or jumps, to the pose of the object `cameras`, and on
  /// arrival `returnStates` is sent. A missing object is logged, and the flight arrives at once.
  /// `accurate` selects nothing.
  void AddCamera(const StateNames& state, const std::string& cameras,
                 const std::string& returnStates, float delay, bool moveInstant = false,
                 float accurate = 0);
  /// After `delay` seconds the screen darkens, stays dark and clears, for one second each.
  void AddFade(const StateNames& state, float delay);

  /// Starts the state's first flight, in place of any earlier one, and its first black-out.
  void UpdateCamera(const std::string& state);

  /// True from the accepted state until arrival, which is also how long picking is locked.
  bool IsMoving() const { return flight_.has_value(); }

  /// Flights keep their own pace, whatever this says.
  float MoveSpeed = 1.5f;
  void SetMoveSpeed(float speed) { MoveSpeed /= speed; }

 private:
  struct CCameras {
    std::string camera;
    std::string returnState;
    float delay;
    bool moveInstant;
  };
  struct Flight {
    CCameras row;
    SceneObject* target;
    bool underWay = false;
  };
  struct BlackOut {
    bool darkening;
    float wait;
  };

  void Start() override;
  void Update() override;
  void TakeOff();
  void StepBlackOut();
  bool StepFlight();

  ListenerRows<CCameras> cameraRows_;
  ListenerRows<float> fadeRows_;
  SceneObject* mainCamera_ = nullptr;
  std::optional<Flight> flight_;
  std::optional<BlackOut> blackOut_;
};

/// Releases the picking lock, unless a flight holds it and will release it on arrival.
void UnlockPickingUnlessFlying();

}  // namespace lift

#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "scene/listener_rows.h"

namespace lift {

class Component;

using Duration = std::chrono::duration<float>;
using namespace std::chrono_literals;

/// One line of a module's storyboard: what happens when a state is accepted. Each method adds one
/// row to one listener, so a storyboard reads
///
///     On("click_main_switch").Chime().Help("oper_check_line", 6s).Hint({"hover_wire"});
///
/// Delays count from the acceptance. A `then` is the return state that is sent when the trainee or
/// the camera is done. A listener that the scene lacks is logged, and its row is left out.
class Cue {
 public:
  explicit Cue(StateNames states) : states_(std::move(states)) {}

  /// The listeners that were given rows since the last call, each once, in the order of their
  /// first row. The help texts and the hints are left out: the driver tells those itself.
  static std::vector<const Component*> TakeListenersGiven();

  enum class Content { Text, Question, Picture, Video, Object, Clip };
  /// When set, hears of all content that rows name, also of rows that few trainees ever set off.
  static inline std::function<void(Content, const std::string&)> onContentNamed;

  // Windows

  Cue& Help(const std::string& textId, Duration delay = 0s, int iconHeight = -1);
  Cue& HideHelp();
  /// Picking is locked until `then` arrives.
  Cue& Dialog(const std::string& textId, Duration delay, const std::string& then);
  /// A tour's window about one component.
  Cue& Describe(const std::string& textId, Duration delay, const std::string& then);
  /// Asks the bank's question `bankId`, by default the one named like the state.
  Cue& Ask(Duration delay, const std::string& then, const std::string& bankId = {});
  Cue& Picture(const std::string& name, Duration delay, Duration showTime, Vec2 offset);

  struct Page {
    std::string text;
    std::string picture;
    std::string video;
  };
  Cue& Revise(Duration delay, const std::string& then, const std::vector<Page>& pages);

  struct Choice {
    std::string icon;
    std::string then;
  };
  /// `correct` is the slot, from 0, that the hint marks.
  Cue& Choose(const std::array<Choice, 3>& choices, int correct);

  // Camera

  Cue& Fly(const std::string& camera, Duration delay, const std::string& then);
  Cue& Jump(const std::string& camera, Duration delay, const std::string& then);
  Cue& BlackOut(Duration delay = 0s);

  struct Zooming {
    float distance = 0.5f;
    Duration hold = 2s;
    float zoomTime = 60;
  };
  Cue& Zoom(const std::string& object, const Zooming& zooming);

  // Effects

  /// What pulses when the trainee asks for a hint.
  Cue& Hint(const std::vector<std::string>& hoverObjects);
  /// What pulses unasked, in a tour.
  Cue& Pulse(const std::vector<std::string>& hoverObjects);
  Cue& Chime();
  Cue& LampOn(Duration delay);
  Cue& LampOff(Duration delay);
  /// Off at once, and on again after `delay`.
  Cue& LampOffAndOn(Duration delay);

  // Clips

  /// For any clip player: the arguments of its `AddAnimation` that follow the states.
  template <class Player, class... Argument>
  Cue& Clip(const Argument&... arguments) {
    if (auto* player = Player::Instance()) {
      Given(player);
      player->AddAnimation(states_, arguments...);
    }
    return *this;
  }

  struct Blending {
    float weight = 1;
    Duration time = 0s;
    Duration delay = 0s;
    /// When set, the clip blends out again this long after it has blended in.
    std::optional<Duration> backAfter;
  };
  /// For a weight-blend player, which hands out its layers in the order of these calls.
  template <class Player>
  Cue& Blend(const std::string& clip, const Blending& how) {
    return Clip<Player>(clip, how.weight, how.time.count(), how.delay.count(),
                        how.backAfter.has_value(), how.backAfter.value_or(0s).count());
  }

  struct Playing {
    /// Clip lengths per second.
    float speed = 1;
    Duration delay = 0s;
    /// The player's `Enabled`.
    int enabled = -1;
  };
  /// For an additive or the fade-back player.
  template <class Player>
  Cue& Play(const std::string& clip, const Playing& how) {
    if (clip != "false") Announce(Content::Clip, {clip});
    return Clip<Player>(clip, how.delay.count(), how.speed, how.enabled);
  }
  template <class Player>
  Cue& Show() {
    return Play<Player>("false", {.speed = 0, .enabled = 1});
  }
  template <class Player>
  Cue& Hide() {
    return Play<Player>("false", {.speed = 0, .enabled = 0});
  }

  /// For a cross-fade player; some hand out their layers in the order of these calls.
  template <class Player>
  Cue& CrossFade(const std::string& clip, Duration delay = 0s) {
    return Blend<Player>(clip, {.delay = delay});
  }

  struct Acting {
    int layer;
    Duration delay = 0s;
    float weight = 1;
    /// In seconds; for the camera rig also its speed in clip lengths per second.
    float fade = 0;
  };
  /// For a figure or the camera rig.
  template <class Player>
  Cue& Act(const std::string& callName, const std::string& clip, const Acting& how) {
    return Clip<Player>(callName, clip, how.delay.count(), false, how.layer, how.weight, how.fade);
  }
  /// Puts a figure there at once.
  template <class Player>
  Cue& Move(const Vec3& position) {
    if (auto* player = Player::Instance()) {
      Given(player);
      player->AddMove(states_, position);
    }
    return *this;
  }

 private:
  /// Tells `onContentNamed` of the names that are not empty.
  static void Announce(Content kind, const std::vector<std::string>& names);
  static void Given(const Component* listener);

  static inline std::vector<const Component*> listenersGiven_;
  StateNames states_;
};

/// Gives a clip player its idle clip.
template <class Player>
void Idle(const std::string& clip) {
  auto* player = Player::Instance();
  if (!player) return;
  if constexpr (requires { player->SetIdle(clip); }) {
    player->SetIdle(clip);
  } else {
    player->setIdle(clip);
  }
}

}  // namespace lift

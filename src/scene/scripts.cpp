/*
 * Enters the scene scripts in the registry, each under a string that repeats the name of its C++
 * type. The string is separate from the type, so renaming a class leaves the registered name as it
 * was, and a new script needs its header and a line of its own here.
 */
#include "scene/scripts.h"

#include "engine/script_registry.h"
#include "scene/active_windows.h"
#include "scene/anim/actor_players.h"
#include "scene/anim/additive_players.h"
#include "scene/anim/cross_fade_players.h"
#include "scene/anim/weight_blend_players.h"
#include "scene/correct_alert.h"
#include "scene/fade_out_object.h"
#include "scene/highlight.h"
#include "scene/lift_sound.h"
#include "scene/mouse_over_object.h"
#include "scene/move_camera.h"
#include "scene/switch_light.h"
#include "scene/zoom_on_click.h"

namespace lift {

void RegisterSceneScripts(ScriptRegistry& registry) {
  registry.Add<ActiveWindows>("ActiveWindows");
  // These scripts look each other up at run time. `MouseOverObject` passes picked names to
  // `ActionOnClick`, which asks `ActiveWindows` for permission, while `MoveCamera` and
  // `ZoomOnClick` share the main camera and the picking lock.
  registry.Add<MouseOverObject>("MouseOverObject");
  registry.Add<ActionOnClick>("ActionOnClick");
  registry.Add<MoveCamera>("MoveCamera");
  registry.Add<ZoomOnClick>("ZoomOnClick");

  registry.Add<Highlight>("Highlight");
  registry.Add<Highlight2>("Highlight2");
  registry.Add<Blink>("Blink");
  // Only the two derived switches are registered, not their base `LampSwitch`. They behave alike,
  // but each object keeps its own rows and materials.
  registry.Add<SwitchLight>("SwitchLight");
  registry.Add<SwitchLight2>("SwitchLight2");
  registry.Add<LightBottomStop>("LightBottomStop");
  registry.Add<FadeOutObject>("FadeOutObject");
  registry.Add<FadeIn>("FadeIn");
  registry.Add<FadeOut>("FadeOut");
  registry.Add<CorrectAlert>("CorrectAlert");
  registry.Add<LiftSound>("LiftSound");

  // The numbered variants are separate types, so each needs its own entry.
  registry.Add<AnimateAdditiveGallery>("AnimateAdditiveGallery");
  registry.Add<AnimateAdditiveGallery2>("AnimateAdditiveGallery2");
  registry.Add<AnimateAdditiveGallery3>("AnimateAdditiveGallery3");
  registry.Add<AnimateAdditiveLift>("AnimateAdditiveLift");
  registry.Add<AnimateAdditiveLift2>("AnimateAdditiveLift2");
  registry.Add<AnimateGallery>("AnimateGallery");
  registry.Add<AnimateGuideWire>("AnimateGuideWire");
  registry.Add<AnimateSwingGate>("AnimateSwingGate");
  registry.Add<AnimateLift>("AnimateLift");
  registry.Add<AnimateAnchorPoint>("AnimateAnchorPoint");
  registry.Add<AnimateHammer>("AnimateHammer");
  registry.Add<AnimateLadder>("AnimateLadder");
  registry.Add<AnimatePlug1>("AnimatePlug1");
  registry.Add<AnimatePlug2>("AnimatePlug2");
  registry.Add<AnimateRunge1>("AnimateRunge1");
  registry.Add<AnimateRunge2>("AnimateRunge2");
  registry.Add<AnimateCamera>("AnimateCamera");
  registry.Add<AnimateHelper>("AnimateHelper");
  registry.Add<AnimateHands>("AnimateHands");
  registry.Add<AnimateWorker>("AnimateWorker");
}

}  // namespace lift

#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "scene/anim/actor_players.h"
#include "scene/anim/additive_players.h"
#include "scene/anim/cross_fade_players.h"
#include "scene/anim/weight_blend_players.h"
#include "scene/correct_alert.h"
#include "scene/highlight.h"
#include "scene/move_camera.h"
#include "scene/switch_light.h"
#include "scene/zoom_on_click.h"
#include "ui/click_icon.h"
#include "ui/components_v.h"
#include "ui/help_image.h"
#include "ui/info_v.h"
#include "ui/knowledge_test.h"
#include "ui/revision_box.h"

// Every step listener, and how each is told of an accepted name.

namespace lift {
namespace reaction {

using Name = const std::string&;

inline void React(ActorPlayer& player, Name name) { player.UpdateAnimation(name); }
inline void React(AdditivePlayer& player, Name name) { player.updateAnimation(name); }
inline void React(AnimateAdditiveLift2& player, Name name) { player.updateAnimation(name); }
inline void React(CrossFadePlayer& player, Name name) { player.UpdateAnimation(name); }
inline void React(WeightBlendPlayer& player, Name name) { player.UpdateAnimation(name); }
inline void React(CorrectAlert& alert, Name name) { alert.UpdateCorrectAlert(name); }
inline void React(PulseListener& pulse, Name name) { pulse.UpdateHighlight(name); }
inline void React(LampSwitch& lamp, Name name) { lamp.UpdateSwitchLight(name); }
inline void React(MoveCamera& mover, Name name) { mover.UpdateCamera(name); }
inline void React(ZoomOnClick& zoom, Name name) { zoom.UpdateZoom(name); }
inline void React(ClickIcon& popup, Name name) { popup.UpdateClickIconHUD(name); }
inline void React(HelpImage& window, Name name) { window.UpdateDisplayImage(name); }
inline void React(KnowledgeTest& window, Name name) { window.UpdateQuestions(name); }
// These two take the help switch, which makes no difference to them.
inline void React(Presenter& presenter, Name name) { presenter.UpdateComponents(true, name); }
inline void React(RevisionBox& box, Name name) { box.UpdateRevision(true, name); }

/// While set, `Reach` only lists here the listeners that it would tell.
inline std::vector<const Component*>* reached = nullptr;

/// Hands the scene's `Listener` to `react`. For a listener that is told in a way of its own.
template <class Listener, class Reaction>
void Reach(Reaction react) {
  // A listener without rows need not be in the scene; a missing one with rows was logged already.
  auto* listener = TheEngine().FindComponent<Listener>();
  if (!listener) return;
  if (reached) {
    reached->push_back(listener);
  } else {
    react(*listener);
  }
}

template <class Listener>
void Tell(Name name) {
  Reach<Listener>([&](Listener& listener) { React(listener, name); });
}

}  // namespace reaction

/// Tells the listeners of `name`, in the order given.
template <class... Listener>
void Notify(const std::string& name) {
  (reaction::Tell<Listener>(name), ...);
}

/// The listeners that `broadcast` would tell through `Notify` and `reaction::Reach`; none of them
/// is told.
template <class Broadcast>
std::vector<const Component*> ListenersReached(Broadcast broadcast) {
  std::vector<const Component*> listeners;
  reaction::reached = &listeners;
  broadcast();
  reaction::reached = nullptr;
  return listeners;
}

}  // namespace lift

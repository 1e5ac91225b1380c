/*
 * Opens the HUD's windows directly or through their presenters, moves simulated time on, and
 * checks what is visible, where it stands and what was sent. Presenters are given rows first and a
 * state name afterwards, and a matching row opens its window once its delay is over. The windows
 * share the list of open windows and the picking lock, which tests read from the collider made by
 * Touchable. Many waits end just before or just after a deadline, to pin down when a window
 * changes.
 */
#include <QtCore/qnamespace.h>

#include "core/global.h"
#include "core/scene_loader.h"
#include "scene/active_windows.h"
#include "ui/click_icon.h"
#include "ui/components_v.h"
#include "ui/components_window.h"
#include "ui/help_image.h"
#include "ui/help_v.h"
#include "ui/hud_fixture.h"
#include "ui/info_v.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Windows = HudTest;

/// Gives a way to see the picking lock.
const Collider& Touchable() {
  // The lock shows in the enabled flag of a collider whose object has this tag. Callers keep the
  // returned reference, because a copy would not follow later changes.
  SceneObject& object = TheEngine().CreateObject("click_part");
  object.tag = "click_object";
  return object.collider.emplace();
}

TEST_F(Windows, CollapsingSlidesAWindowAwayButKeepsItOpen) {
  ComponentsWindow::Instance()->SetText("Hoist", false);
  device.RunFor(0.3);
  EXPECT_EQ(PlaceOf("ComponentsWindow"), Vec2(-180, 68));

  device.Tap("ExpandCollapse");
  ASSERT_TRUE(device.RunUntil([&] { return device.Find("ComponentsWindow").Alpha() == 0; }));
  EXPECT_FALSE(device.Find("ComponentsWindow/NextButton").IsInteractable())
      << "a window out of sight is out of reach in the same frame";
  device.RunFor(0.3);
  EXPECT_FALSE(device.CanTap("ComponentsWindow/NextButton"));
  // The window has moved 200 away from its place, from 68 to about -132, yet the next check still
  // finds it among the open ones.
  EXPECT_NEAR(PlaceOf("ComponentsWindow").y, 68 - 200, 20);
  EXPECT_THAT(ActiveWindows::Instance()->Names(), ElementsAre("ComponentsWindow"));
  EXPECT_EQ(device.Find<ui::Image>("ExpandCollapse").Sprite(), "expand");

  // The H key does the same as the button, and the window returns to exactly where it was.
  device.PressKeys({Qt::Key_H});
  device.RunFor(0.3);
  EXPECT_EQ(PlaceOf("ComponentsWindow"), Vec2(-180, 68));
  EXPECT_TRUE(device.CanTap("ComponentsWindow/NextButton"));
}

TEST_F(Windows, NoOrderOfOperationsStrandsAWindow) {
  ComponentsWindow& window = *ComponentsWindow::Instance();
  window.SetText("Hoist", false);
  const std::vector operations = {&ExpandableItem::Collapse, &ExpandableItem::Expand,
                                  &ExpandableItem::Hide, &ExpandableItem::Show};
  // The short pause lets an operation cut into the one before it, the long one lets it finish.
  for (const double pause : {0.05, 0.3}) {
    // The number is read as three digits in base four, which covers all 64 sequences. Order 27
    // gives 3, 2, 1, that is Show, Hide, Expand. The window is not reset in between, so a sequence
    // starts from what the last one left.
    for (int order = 0; order < 4 * 4 * 4; ++order) {
      for (const int operation : {order % 4, order / 4 % 4, order / 16}) {
        std::invoke(operations[operation], window);
        device.RunFor(pause);
      }
      // A collapsed window still counts as visible and needs Expand, while a hidden one needs
      // Show. Either way one call must bring it back completely.
      std::invoke(window.IsVisible ? &ExpandableItem::Expand : &ExpandableItem::Show, window);
      device.RunFor(0.3);
      ASSERT_EQ(PlaceOf("ComponentsWindow"), Vec2(-180, 68)) << order;
      ASSERT_EQ(device.Find("ComponentsWindow").Alpha(), 1) << order;
      ASSERT_TRUE(device.CanTap("ComponentsWindow/NextButton")) << order;
    }
  }
}

TEST_F(Windows, HelpLocksPickingUntilItsTextIsShownAtTheTop) {
  const Collider& part = Touchable();
  HelpV& help = HelpV::Instance();
  help.AddHelpText({"a", "b"}, "First", 2);
  help.AddHelpText({"a"}, "Second");
  help.HideText({"quiet"});

  help.UpdateHelp("a");
  device.RunFor(1.9);
  // Repeating the state at 1.9 s must not restart the 2 s delay, as the text is due at 2.1 s.
  // Picking is locked from the first update on, before there is anything to read.
  help.UpdateHelp("a");
  EXPECT_FALSE(part.enabled);
  EXPECT_FALSE(ActiveWindows::Instance()->ReadyForClick());
  device.RunFor(0.2);
  EXPECT_TRUE(part.enabled);
  EXPECT_TRUE(ActiveWindows::Instance()->ReadyForClick());
  EXPECT_EQ(device.TextOf("HelpWindow/ComponentsText"), "First");

  for (const Vec2 size : {Vec2(1280, 720), Vec2(720, 1000)}) {
    device.Resize(size);
    device.Step();
    // The gap to the top edge is 5 canvas units, so it is scaled to pixels for the landscape and
    // the portrait screen.
    EXPECT_NEAR(device.Find<ui::Rectangle>("HelpWindow").ScreenCorners().min.y,
                5 * TheEngine().screen.CanvasScale(), 1);
  }

  help.UpdateHelp("b");
  // The quiet state cancels the text that b had due after 2 s, so 3 s later there is still no
  // window.
  help.UpdateHelp("quiet");
  device.RunFor(3);
  EXPECT_FALSE(device.IsShown("HelpWindow"));
}

TEST_F(Windows, AHelpPictureShowsForItsTimeAndLetsTouchesThrough) {
  HelpImage& picture = *HelpImage::Instance();
  picture.AddImage({"a"}, "square", 1, 2, {100, -20});

  picture.UpdateDisplayImage("a", true);
  // The delay is 1 s and the display time 2 s: nothing yet at 1 s, still visible at 3 s, gone at
  // 3.2 s.
  device.RunFor(1);
  EXPECT_FALSE(picture.IsVisible);
  device.RunFor(2);
  EXPECT_TRUE(picture.IsVisible);
  EXPECT_EQ(PlaceOf("HelpImage"), Vec2(100, -20));
  EXPECT_EQ(device.Find<ui::Rectangle>("HelpImage").Size(), Vec2(424, 424));
  EXPECT_FALSE(ui::IsPointerOverInterface(TheEngine().Canvas(), {640, 360}));
  device.RunFor(0.2);
  EXPECT_FALSE(picture.IsVisible);

  picture.UpdateDisplayImage("a");
  // An unknown state drops the picture while it is still waiting for its delay.
  picture.UpdateDisplayImage("no row");
  device.RunFor(2);
  EXPECT_FALSE(picture.IsVisible);
}

TEST_F(Windows, APresenterHoldsTheLockFromItsRowUntilAHideState) {
  const Collider& part = Touchable();
  InfoV& dialogs = InfoV::Instance();
  dialogs.AddText({"start"}, "Welcome", 5, "Begun");
  dialogs.AddHideState({"start", "Begun"});

  dialogs.UpdateComponents(true, "start");
  device.RunFor(4.9);
  EXPECT_FALSE(device.IsShown("InfoWindow"));
  device.Tap("InfoWindow/Button");
  device.TapAt(Vec2(640, 390));  // A double tap, while the dialog fades.
  // The second tap must not send the state again.
  EXPECT_THAT(Sent(), ElementsAre("held Begun"));
  EXPECT_TRUE(dialogs.Enabled());
  EXPECT_FALSE(part.enabled);

  // Closing the dialog did not release the lock. Its return state does, because "Begun" is also
  // registered as a hide state.
  dialogs.UpdateComponents(true, "Begun");
  EXPECT_FALSE(dialogs.Enabled());
  EXPECT_TRUE(part.enabled);
}

TEST_F(Windows, OnlyTheComponentWindowSendsAnEmptyReturnStateAndStopsGrowing) {
  InfoV::Instance().AddText({"a"}, "Text");
  InfoV::Instance().UpdateComponents(true, "a");
  device.Tap("InfoWindow/Button");
  EXPECT_THAT(Sent(), IsEmpty());

  // Forty line breaks ask for more height than the window may take, so its size ends at the limit
  // checked below.
  ComponentsV::Instance().AddText({"a"}, std::string(40, '\n'));
  ComponentsV::Instance().UpdateComponents(true, "a");
  device.Tap("ComponentsWindow/NextButton");
  // The row has no return state, so the prefix is sent with nothing after it.
  EXPECT_THAT(Sent(), ElementsAre("held "));
  EXPECT_EQ(device.Find<ui::Rectangle>("ComponentsWindow").Size().y, 368);
}

TEST_F(Windows, ThePopupOffersItsPicturesAndHintsOnlyOnRequest) {
  ClickIcon& popup = *ClickIcon::Instance();
  popup.Help = popup.HighLightEnabled = true;
  // The last argument counts from zero, so 2 makes the third picture the one to be highlighted.
  // The picture named "empty" leaves its place without a button.
  popup.AddClickHUD({"ladder"}, {"square", "empty", "wide"}, {"Up", "None", "Hook"}, 2);

  popup.UpdateClickIconHUD("ladder");
  EXPECT_FALSE(popup.IsAwaitingReaction());
  device.RunFor(0.6);
  EXPECT_FALSE(device.IsShown("Selected2"));
  EXPECT_FALSE(device.IsShown("HighLight3"));
  device.Tap("HintButton");
  EXPECT_TRUE(device.IsShown("HighLight3"));
  EXPECT_FALSE(device.IsShown("HighLight1"));
  device.Tap("Selected3");
  EXPECT_THAT(Sent(), ElementsAre("Hook"));
  EXPECT_TRUE(popup.IsAwaitingReaction());

  // Opening the popup again forgets the earlier request for a hint.
  popup.UpdateClickIconHUD("ladder");
  device.RunFor(0.6);
  EXPECT_FALSE(device.IsShown("HighLight3"));

  popup.UpdateClickIconHUD("ladder");
  popup.UpdateClickIconHUD("no row");
  device.RunFor(1);
  EXPECT_FALSE(popup.IsActive);
  EXPECT_FALSE(device.IsShown("ClickIcon"));
}

TEST_F(Windows, TheTwentyFifthTapOnTheStepBarOffersTheTest) {
  for (int tap = 0; tap < 24; ++tap) device.Tap("StepBar");
  EXPECT_FALSE(Global::Instance().DebugEnabled);
  device.Tap("StepBar");
  EXPECT_TRUE(Global::Instance().DebugEnabled);
  // The offer comes about 5 s after the last tap: not yet at 4.8 s, but there at 5.2 s.
  device.RunFor(4.8);
  EXPECT_FALSE(device.IsShown("TakeTestWindow"));
  device.RunFor(0.4);
  EXPECT_TRUE(device.IsShown("TakeTestWindow"));
  EXPECT_EQ(Global::Instance().GetModuleStatus(), 1);

  // The module status outlives the reload, and the window's text now refers to it.
  Load();
  EXPECT_THAT(device.TextOf("TakeTestWindow/ComponentsText"), testing::HasSubstr("already"));
}

TEST_F(Windows, TheHomeButtonOpensTheMenuOrRestartsADemo) {
  assets.Write("scenes/MainMenu.json", "{}");
  Global::Instance().IsDemo = true;
  // A restarted demo keeps its scene name, so the serial has to show that the scene was loaded
  // again.
  const auto serial = TheEngine().SceneSerial();
  device.Tap("GoToScene");
  EXPECT_EQ(TheEngine().SceneSerial(), serial + 1);
  EXPECT_EQ(TheEngine().SceneName(), "bare_hud");

  Global::Instance().IsDemo = false;
  device.Tap("GoToScene");
  EXPECT_EQ(TheEngine().SceneName(), "MainMenu");

  // The menu scene written above is empty, so the HUD must be loaded again before its home button
  // can be found.
  Load();
  TheEngine().FindObject("GoToScene")->SendMessage("StartScene", 1003);
  EXPECT_EQ(SceneLoader::Instance().CurrentId, 42);
}

}  // namespace
}  // namespace lift::test

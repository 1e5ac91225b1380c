#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQuickView>

#include "core/global.h"
#include "support/device.h"

namespace lift::test {
namespace {

/// Sends keys as a keyboard on the display would, to whichever window has the display's focus.
void TypeOnTheDisplay(const QStringList& keys) {
  ASSERT_EQ(QProcess::execute("xdotool", QStringList{"key", "--delay", "20"} + keys), 0)
      << "xdotool could not send the keys";
}

// No window manager runs on the test's display, so nothing but the program itself can give its
// window the keyboard.
TEST(KeysOnTheDisplay, ChooseTheLanguageAtTheFirstScreen) {
  Device device(OptionsFor("kestor"));
  device.Reach("Language");
  ASSERT_TRUE(device.RunUntil(
      [&] { return QGuiApplication::focusWindow() == &device.application.Window(); }, 5))
      << "the window never took the keyboard";

  TypeOnTheDisplay({"Tab", "Tab"});
  ASSERT_TRUE(device.RunUntil([&] { return device.ShowsFocus("Language_de"); }, 5));
  TypeOnTheDisplay({"space"});
  device.Reach("PassCode");
  EXPECT_EQ(Global::Instance().Language, "de");
}

}  // namespace
}  // namespace lift::test

/*
 * Logs in through the real form of a simulated device and checks what the login leaves behind in
 * Global, in the engine's store and in the test LMS's list of requests. A test's LmsSession
 * supplies both the device and the server, so one test can compare what the user sees with what
 * was sent. Built-in accounts must work without a request, whereas accounts added with AddTrainee
 * are answered by the server.
 */
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QRegularExpression>

#include "core/global.h"
#include "support/lms_session.h"

namespace lift::test {
namespace {

// The name is given with spaces and in capitals, and the password with a capital, because neither
// may matter for a built-in account.
TEST(Login, BuiltInAccountsOpenTheirSceneWithoutTheLms) {
  const struct {
    std::string course, name, password, scene;
    bool demo;
  } accounts[]{{"kestor", " TRAINEE ", "Trainee", "MainMenu", false},
               {"kestor", "review", "review", "MainMenu", false},
               {"vorn", "inspection", "demo", "sim_inspection_vorn", true},
               {"kestor", "operation", "demo", "sim_operations_kestor", true},
               {"anchor", "operation", "demo", "sim_installation_anchor", true}};
  for (const auto& account : accounts) {
    SCOPED_TRACE(account.course + " " + account.name);
    LmsSession session(account.course);
    session.SubmitLogin(account.name, account.password);
    // The account needs no server, yet the form must still show that it is loading after 1.8
    // seconds.
    session.device.RunFor(1.8);
    EXPECT_TRUE(session.device.IsShown("Loading"));
    session.device.Reach(account.scene);

    Global& global = Global::Instance();
    EXPECT_TRUE(global.Offline);
    global.UpdateModuleStatus(1);
    // A demo account drops the update, so its status stays 0, while the others keep the 1 just
    // set.
    EXPECT_EQ(global.GetModuleStatus(), account.demo ? 0 : 1);
    global.updateScore(1, 42, kScorePassed);
    EXPECT_FALSE(global.SendingResults);
    // The list covers the whole session, so neither the login nor the score may have caused a
    // request.
    EXPECT_THAT(session.lms.Requests(), testing::IsEmpty());
  }
}

TEST(Login, WorksByKeyboardAloneAndAfterAWrongPassword) {
  LmsSession session;
  Device& device = session.device;
  // This name is also a built-in account. With another password it must be the server that
  // decides.
  session.lms.AddTrainee("trainee", "other!", {{40, 3}});
  for (const int key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}) device.PressKeys({key});
  device.Reach("PassCode");
  EXPECT_EQ(Global::Instance().Language, "de");

  device.Type("trainee");
  device.PressKeys({Qt::Key_Tab});
  device.Type("other");
  const QString shown = device.Find("passcode").Item()->property("displayText").toString();
  // The pattern is a character class, so a single unmasked letter of the password fails the test.
  EXPECT_FALSE(shown.contains(QRegularExpression("[other]")));
  device.PressKeys({Qt::Key_Return});
  ASSERT_TRUE(device.RunUntil([&] { return device.IsShown("Wrong"); }));
  EXPECT_FALSE(device.IsShown("Loading"));

  device.PressKeys({Qt::Key_Space});
  EXPECT_FALSE(device.IsShown("Wrong"));
  // Only the missing character is typed. Login succeeds if closing the notice gave the focus back
  // to the password field and kept "other" in it, making "other!".
  device.Type("!");
  device.PressKeys({Qt::Key_Return});
  device.Reach("MainMenu");
}

TEST(Login, ReturnPressesTheFocusedButtonAloneAndSendsTheFormNoMore) {
  LmsSession session;
  Device& device = session.device;
  session.lms.AddTrainee("trainee", "other!", {{40, 3}});
  session.SubmitLogin("trainee", "other");
  ASSERT_TRUE(device.RunUntil([&] { return device.IsShown("Wrong"); }));
  // Counted after the refusal, so the requests of the failed login are already included and any
  // further one shows as a difference.
  const std::size_t requests = session.lms.Requests().size();

  device.PressKeys({Qt::Key_Return});
  device.FastForward(3);
  EXPECT_FALSE(device.IsShown("Wrong"));
  EXPECT_EQ(session.lms.Requests().size(), requests);

  ASSERT_TRUE(device.TabTo("BackButton", true));
  device.PressKeys({Qt::Key_Return});
  device.Reach("Language");
}

TEST(Login, KeepsNothingOfTheLoginBefore) {
  LmsSession session;
  Global& global = Global::Instance();
  session.SubmitLogin("inspection", "demo");
  session.device.Reach("sim_inspection_kestor");

  // Going back to the form without logging out leaves all clearing to the next login.
  TheEngine().LoadScene("PassCode");
  session.OpenMenu("anna");
  global.UpdateModuleStatus(1);
  EXPECT_EQ(TheEngine().store.GetInt("424anna"), 1) << "demo mode must be off";

  TheEngine().LoadScene("PassCode");
  session.SubmitLogin("trainee", "trainee");
  session.device.Reach("MainMenu");
  // The 1 stored for anna must not show up under the offline account.
  EXPECT_EQ(global.GetModuleStatus(), 0);
  EXPECT_EQ(global.UserCredentials, "");
  global.updateScore(1, 42, kScorePassed);
  EXPECT_FALSE(global.SendingResults);
}

TEST(Login, ASecondAttemptReplacesTheOneUnderWay) {
  LmsSession session;
  Device& device = session.device;
  session.lms.AddTrainee("trainee", "trainee!", {{40, 3}});
  // The ping is never answered, so the second attempt, which needs the server, stays pending and
  // cannot change the scene itself.
  session.lms.Play(TestLms::Endpoint::Ping, {{200, "", TestLms::Reply::Delivery::Never}});
  session.SubmitLogin("trainee", "trainee");
  device.Type("!");
  device.PressKeys({Qt::Key_Return});
  // An offline login opens its menu after a delay. These three seconds would let the first attempt
  // do so if the second had not cancelled it.
  device.FastForward(3);
  EXPECT_EQ(TheEngine().SceneName(), "PassCode") << "the offline account must not open the menu";
}

}  // namespace
}  // namespace lift::test

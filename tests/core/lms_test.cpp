/*
 * Drives the program against a test LMS that records requests and plays prepared replies to the
 * login, the fetching of scores and the upload of results. A test typically logs in, changes a
 * score and runs frames until a request, a log line or a scene shows how far the exchange has
 * come. The engine's clock can be put forward, so time-outs need not be waited for in real time.
 * Scores and the `SendingResults` flag live in the shared `Global`.
 */
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/global.h"
#include "core/lms/data_manager.h"
#include "core/scene_loader.h"
#include "support/lms_session.h"
#include "ui/test_window.h"

namespace lift::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Endpoint = TestLms::Endpoint;
using Reply = TestLms::Reply;
using Upload = TestLms::Upload;

/// "Anna:Open:Sesame 7" and "anna:Open:Sesame 7".
constexpr char kCapitalAnna[] = "QW5uYTpPcGVuOlNlc2FtZSA3";
// Belongs to the login as "anna"; the fault tests have the server send it back and then look for
// it in the log.
constexpr char kAnna[] = "YW5uYTpPcGVuOlNlc2FtZSA3";

// False also after an upload was given up, since the flag then stays set.
bool AllResultsSent() { return !Global::Instance().SendingResults; }

TEST(LmsRequests, AreExactOverHttpAndTls) {
  for (const auto transport : {TestLms::Transport::Plain, TestLms::Transport::Tls}) {
    LmsSession session("kestor", transport);
    session.lms.AddTrainee("Anna", LmsSession::kPassword, {{40, 3}});
    // The spaces must go and the capital must stay, as the expected authorization header shows.
    session.SubmitLogin(" Anna  ");
    session.device.Reach("MainMenu");
    Global::Instance().updateScore(1, 42, kScorePassed);
    ASSERT_TRUE(session.device.RunUntil(AllResultsSent));

    // The braces make a string of one zero byte, whereas the literal "\0" would give an empty
    // string. The expected content length of these requests is therefore 1.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"/api/ping", {'\0'}},
        {"/api/latest_results/4", {'\0'}},
        {"/api/result/", R"([{"LessonId":42,"Score":3}])"}};
    std::vector<TestLms::Request> requests = session.lms.Requests();
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t index = 0; TestLms::Request & request : requests) {
      EXPECT_EQ(request.method, "POST");
      EXPECT_EQ(std::pair(request.path, request.body), expected[index++]);
      EXPECT_EQ(request.headers["authorization"], std::string("Basic ") + kCapitalAnna);
      // Compares two truths: the type is JSON exactly when the path is not that of the latest
      // results.
      EXPECT_EQ(request.headers["content-type"] == "application/json",
                request.path != "/api/latest_results/4");
      // An absent header reads as empty, because `operator[]` adds it; the requests are a copy
      // that may be changed.
      EXPECT_EQ(request.headers["accept"], request.path == "/api/ping" ? "*/*" : "");
      EXPECT_EQ(request.headers["content-length"], std::to_string(request.body.size()));
      EXPECT_FALSE(request.headers.contains("transfer-encoding"));
    }
  }
}

TEST(LmsRequests, NeverReachAServerWithAnUntrustedCertificate) {
  LmsSession session("kestor", TestLms::Transport::UntrustedTls);
  session.SubmitLogin("anna");
  session.device.Reach("ErrorScene");
  // HTTP begins after the TLS handshake, so an empty list shows that the credentials were not
  // sent.
  EXPECT_THAT(session.lms.Requests(), testing::IsEmpty());
  ASSERT_TRUE(session.device.PressByKeys("ContinueButton", Qt::Key_Return));
  session.device.Reach("PassCode");
}

TEST(LmsRequests, ShowTheServersWordsAsPlainText) {
  // The test LMS cannot choose the words of its status line.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
      // Answers without reading the request; the length of 0 completes the reply at once.
      socket->write("HTTP/1.1 500 <i>Call</i> <img src=x>\r\nContent-Length: 0\r\n\r\n");
    });
  });
  LmsSession session;
  // The system picks the port in `listen`, so the address can be put together only now, and it
  // must be set before the scene sends its request.
  Global::Instance().ConnectionApiUrl =
      "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
  TheEngine().LoadScene("GetResults");
  session.device.Reach("ErrorScene");
  // With < and > escaped, the tags appear as words and no image is fetched.
  EXPECT_THAT(session.device.Find("ErrorText").Item()->property("text").toString().toStdString(),
              EndsWith("500 &lt;i&gt;Call&lt;/i&gt; &lt;img src=x&gt;"));
}

TEST(StatusLog, IsPostedAsAFormWithoutCredentials) {
  LmsSession session;
  session.OpenMenu("anna");
  Settings::Current().statusLogUrl = session.lms.Url() + "log";
  Global::Instance().StartRoutine(DataManager::PostData("a&b", true));
  ASSERT_TRUE(
      session.device.RunUntil([&] { return session.device.log.Contains("Upload Completed"); }));
  // The login has made requests of its own, so the posted form is the last one.
  const TestLms::Request request = session.lms.Requests().back();
  // An unescaped & would end the value and start a second form field.
  EXPECT_EQ(request.body, "value=a%26b%20Status%3A%20Finished%20Course%20-%20Haldrix%20KestorL");
  EXPECT_FALSE(request.headers.contains("authorization"));
}

struct Fault {
  std::string name;
  Endpoint endpoint;
  Reply reply;
  /// Part of what the error screen says.
  std::string message;
};

std::vector<Fault> Faults() {
  const Reply silence{200, "", Reply::Delivery::Never};
  // The body is a valid empty list, so nothing but the broken transfer can make this reply fail.
  const Reply cut{200, "[]", Reply::Delivery::CutOff};
  const Reply drip{200, "", Reply::Delivery::Drip};
  // The server repeats the password and the login header, so the test notices if a reply's body
  // gets into the log.
  const std::string echo = std::string("<b>") + LmsSession::kPassword + " " + kAnna;
  const std::string login = "Could not validate credentials";
  const std::string scores = "Could not retrieve your data";
  // Each case adds its status; 0 appears when no complete reply came.
  const std::string upload = "restart the course.\n\nStatus Code: ";
  // ScoresHuge is a valid empty list of 4194306 bytes, so its size alone must get it refused.
  // ScoresNested opens 100,000 arrays and closes none, which would exhaust the stack of a parser
  // that recurses without a limit.
  return {
      {"Login400", Endpoint::Ping, {400}, login},
      {"Login500", Endpoint::Ping, {500, echo}, login},
      {"LoginRedirect", Endpoint::Ping, {307}, login},
      {"LoginSilence", Endpoint::Ping, silence, login},
      {"LoginCutOff", Endpoint::Ping, cut, login},
      {"LoginDrip", Endpoint::Ping, drip, login},
      {"Scores400", Endpoint::LatestResults, {400}, "You are not assigned to this course"},
      {"Scores401", Endpoint::LatestResults, {401}, "401 Unauthorized"},
      {"Scores500", Endpoint::LatestResults, {500, "[]"}, scores},
      {"ScoresRedirect", Endpoint::LatestResults, {302}, scores},
      {"ScoresSilence", Endpoint::LatestResults, silence, scores},
      {"ScoresCutOff", Endpoint::LatestResults, cut, scores},
      {"ScoresDrip", Endpoint::LatestResults, drip, scores},
      {"ScoresEmpty", Endpoint::LatestResults, {200, ""}, scores},
      {"ScoresNull", Endpoint::LatestResults, {200, "null"}, scores},
      {"ScoresHtml", Endpoint::LatestResults, {200, "<html>" + echo}, scores},
      {"ScoresObject", Endpoint::LatestResults, {200, R"({"LessonId":40,"Score":3})"}, scores},
      {"ScoresOfText", Endpoint::LatestResults, {200, R"([{"LessonId":40,"Score":"3"}])"}, scores},
      {"ScoresNested", Endpoint::LatestResults, {200, std::string(100'000, '[')}, scores},
      {"ScoresHuge", Endpoint::LatestResults, {200, '[' + std::string(4 << 20, ' ') + ']'}, scores},
      {"Upload201", Endpoint::Result, {201}, upload + "201"},
      {"Upload400", Endpoint::Result, {400}, upload + "400"},
      {"Upload401", Endpoint::Result, {401}, upload + "401"},
      {"Upload500", Endpoint::Result, {500, echo}, upload + "500"},
      {"UploadRedirect", Endpoint::Result, {307}, upload + "307"},
      {"UploadSilence", Endpoint::Result, silence, upload + "0"},
      {"UploadCutOff", Endpoint::Result, cut, upload + "0"},
      {"UploadDrip", Endpoint::Result, drip, upload + "0"},
  };
}

class LmsFault : public testing::TestWithParam<Fault> {};

/// Lets real time pass, with the clock standing still, until the server has dripped two more
/// bytes into the request under way.
void AwaitDrops(const TestLms& lms) {
  const std::size_t enough = lms.Dripped() + 2;
  // The second condition ends the loop when the request is given up early, as no further bytes
  // would come then.
  while (lms.Dripped() < enough && TheEngine().IsWaitingForOutsideWork()) {
    Stepper::AwaitOutsideWork(0.05);
  }
}

// Plays one fault and follows it to the error screen and beyond. A login or score fault is met
// once while logging in; an upload fault must be met three times before the program gives up.
TEST_P(LmsFault, EndsOnTheErrorScreenWhichLeadsOn) {
  const Fault& fault = GetParam();
  const bool isUpload = fault.endpoint == Endpoint::Result;
  const std::size_t attempts = isUpload ? 3 : 1;
  // Uses the endpoint's value as the number of requests before it, so the enumerators must stay in
  // the order of the exchange: login, scores, result.
  const auto earlierRequests = static_cast<std::size_t>(fault.endpoint);
  LmsSession session;
  Device& device = session.device;
  // The replies must be in place before the login, whose own requests may be the ones to fail.
  session.lms.Play(fault.endpoint, std::vector(attempts, fault.reply));
  if (isUpload) {
    session.OpenMenu("anna");
    Global::Instance().updateScore(1, 41, kScorePassed);
  } else {
    session.SubmitLogin("anna");
  }
  // For an upload, two requests came before, so the loop waits for the third, fourth and fifth.
  for (std::size_t sent = earlierRequests + 1; sent <= earlierRequests + attempts; ++sent) {
    ASSERT_TRUE(device.RunUntil([&] { return session.lms.Requests().size() >= sent; }));
    if (fault.reply.delivery == Reply::Delivery::Never) {
      // The request must still be open after 29 s and, with the 2 s added below, be over after 31
      // s.
      device.FastForward(29);
    } else if (fault.reply.delivery == Reply::Delivery::Drip) {
      // Every byte puts off the time-out, but not the end of the request's minute.
      for (int third = 0; third < 3; ++third) {
        AwaitDrops(session.lms);
        // Three times 19.5 s is 58.5 s, still within the minute; the 2 s below make it 60.5 s.
        device.FastForward(19.5);
      }
    } else {
      // Other replies end the attempt by themselves, with no time to pass.
      continue;
    }
    EXPECT_TRUE(TheEngine().IsWaitingForOutsideWork()) << "gave up early";
    device.FastForward(2);
  }

  device.Reach("ErrorScene");
  EXPECT_THAT(device.TextOf("ErrorText"), HasSubstr(fault.message));
  EXPECT_EQ(device.IsShown("MainText"), fault.name != "Scores400");
  EXPECT_EQ(session.lms.Requests().size(), earlierRequests + attempts);
  // A result that could not be sent does not count as a score here either.
  EXPECT_EQ(Global::Instance().GetScore(41), kNoScore);
  // The flag stays set after a failed upload, since the result never got through.
  EXPECT_EQ(Global::Instance().SendingResults, isUpload);
  EXPECT_FALSE(device.log.Contains(LmsSession::kPassword));
  EXPECT_FALSE(device.log.Contains(kAnna));
  device.Tap("ContinueButton");
  device.Reach(isUpload ? "MainMenu" : "PassCode");
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LmsFault, testing::ValuesIn(Faults()),
                         [](const auto& test) { return test.param.name; });

TEST(LmsUpload, IsTriedAgainEveryFiveSeconds) {
  LmsSession session;
  session.OpenMenu("anna");
  session.lms.Play(Endpoint::Result, {{500}, {500}});
  // The clock stands still during the requests, however long a busy machine takes over them.
  session.device.afterFrame = [] { Stepper::AwaitOutsideWork(20); };
  const double start = TheEngine().clock.Now();
  Global::Instance().updateScore(1, 41, kScoreFailed);

  ASSERT_TRUE(session.device.RunUntil(AllResultsSent));
  // Two failures mean two pauses of 5 s, so the third attempt starts after 10 s; the half second
  // allows for the frames between.
  EXPECT_THAT(TheEngine().clock.Now() - start, testing::AllOf(testing::Ge(10), testing::Lt(10.5)));
  // The two refused attempts are not listed among the uploads.
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(Upload{"anna", 41, 0}));
  EXPECT_EQ(TheEngine().SceneName(), "MainMenu");
}

TEST(LmsUpload, OfAFailIsGivenUpOnceTheTestWasPassed) {
  LmsSession session;
  session.OpenMenu("anna");
  session.lms.Play(Endpoint::Result, {{500}});
  Global::Instance().updateScore(1, 42, 0);
  // Waits for the refusal, so that the pass comes while the fail is due to be sent again.
  ASSERT_TRUE(session.device.RunUntil([&] { return session.device.log.Contains("Code: 500"); }));
  Global::Instance().updateScore(1, 42, kScorePassed);
  ASSERT_TRUE(session.device.RunUntil(AllResultsSent));
  // The fail must not follow the pass, or the LMS would end up with the worse score.
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(Upload{"anna", 42, 3}));
}

TEST(LmsUpload, KeepsTheEndScreenWaitingUntilOverlappingOnesAreThrough) {
  LmsSession session;
  Device& device = session.device;
  session.OpenMenu("anna");
  session.lms.Play(Endpoint::Result, {{500}});
  Global::Instance().updateScore(1, 43, kScorePassed);
  // Lesson 43 now waits for its second attempt, which lets lesson 44 overtake it.
  ASSERT_TRUE(device.RunUntil([&] { return device.log.Contains("Status Code: 500"); }));
  Global::Instance().updateScore(1, 44, kScorePassed);
  TheEngine().LoadScene("EndModule");

  ASSERT_TRUE(device.RunUntil([&] { return device.log.Contains("Status Code: 200"); }));
  device.RunFor(1);
  // One upload is through, but the screen must go on waiting for the other.
  EXPECT_TRUE(device.IsShown("loadingdata"));
  ASSERT_TRUE(device.RunUntil([&] { return !device.IsShown("loadingdata"); }));
  // The order is that of arrival, not of the calls.
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(Upload{"anna", 44, 3}, Upload{"anna", 43, 3}));
}

// Lets the upload for lesson 41 fail while the test of lesson 42 is under way. The error has to
// wait until the trainee has answered, seen the result and left it, and must not harm the new
// score.
TEST(LmsUpload, ThatFailsKeepsItsErrorBackUntilTheNextTestIsLeft) {
  LmsSession session;
  Device& device = session.device;
  session.assets.Write("scenes/sim_inspection_kestor.json", R"({"include": "module"})");
  session.OpenMenu("anna");
  session.lms.Play(Endpoint::Result, std::vector(3, Reply{200, "", Reply::Delivery::Never}));
  // Counted before the score is set, so that the three attempts can be told from the requests of
  // the login.
  const std::size_t earlierRequests = session.lms.Requests().size();
  Global::Instance().updateScore(1, 41, kScorePassed);
  SceneLoader::Instance().StartScene(42);
  device.Reach("StartModule");
  SceneLoader::Instance().SwitchScene();
  device.Reach("sim_inspection_kestor");
  TestWindow& test = *TestWindow::Instance();
  test.StartTest("kestor_inspection_test");

  // The first result's three attempts all time out while the trainee answers.
  for (std::size_t sent = earlierRequests + 1; sent <= earlierRequests + 3; ++sent) {
    ASSERT_TRUE(device.RunUntil([&] { return session.lms.Requests().size() >= sent; }));
    // Long enough for one silent attempt to time out.
    device.FastForward(31);
  }
  // The score is withdrawn once the last attempt has failed, so from here on the error is pending.
  ASSERT_TRUE(device.RunUntil([] { return Global::Instance().GetScore(41) == kNoScore; }));
  // The answer becomes -1 when the last question is gone, which ends the loop.
  while (test.CorrectAnswer() > 0) {
    // The error screen must not break in between two questions.
    ASSERT_EQ(TheEngine().SceneName(), "sim_inspection_kestor");
    device.Tap("TestWindow/ToggleButton" + std::to_string(test.CorrectAnswer()));
    device.Tap("TestWindow/NextButton");
  }
  // The three silent replies are used up, so this result gets through.
  ASSERT_TRUE(device.RunUntil([&] { return !session.lms.Uploads().empty(); }));
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(Upload{"anna", 42, 3}));
  EXPECT_THAT(device.TextOf("ResultView"), HasSubstr("green>100%"));
  EXPECT_EQ(TheEngine().SceneName(), "sim_inspection_kestor");

  // Leaving the result lets go of the held error, which now takes the place of the way onward.
  device.Tap("TestWindow/NextButton");
  device.Reach("ErrorScene");
  EXPECT_THAT(device.TextOf("ErrorText"), EndsWith("Status Code: 0"));
  EXPECT_EQ(Global::Instance().GetScore(42), kScorePassed);
  device.Tap("ContinueButton");
  device.Reach("MainMenu");
}

/// Anna has logged out while the first attempt to send her last result has just failed.
class UploadAfterLogOut : public testing::Test {
 protected:
  // `failures` is the number of refused attempts, the first included: with 2 the third attempt
  // succeeds, with 3 the upload is given up.
  void Begin(std::size_t failures) {
    session.OpenMenu("anna");
    session.lms.Play(Endpoint::Result, std::vector(failures, Reply{500}));
    Global::Instance().updateScore(1, 44, kScorePassed);
    // The log-out has to fall into the pause before the next attempt, so the first refusal is
    // awaited.
    ASSERT_TRUE(device.RunUntil([&] { return device.log.Contains("Status Code: 500"); }));
    session.LogOut();
  }

  LmsSession session;
  // Refers into `session`, which must therefore be declared first.
  Device& device = session.device;
};

TEST_F(UploadAfterLogOut, StaysInTheNameOfItsTrainee) {
  Begin(2);
  session.OpenMenu("ben");
  // The upload must still be open after Ben's login, or the test would prove nothing about the
  // change of trainee.
  ASSERT_FALSE(AllResultsSent());
  ASSERT_TRUE(device.RunUntil(AllResultsSent));
  EXPECT_THAT(session.lms.Uploads(), ElementsAre(Upload{"anna", 44, 3}));
}

TEST_F(UploadAfterLogOut, FailsWithoutTouchingTheNextTraineesScores) {
  Begin(3);
  // Ben has passed the same lesson, so withdrawing Anna's score by lesson number alone would wipe
  // out his.
  session.OpenMenu("ben", {{44, 3}});
  device.Reach("ErrorScene");
  EXPECT_EQ(Global::Instance().GetScore(44), kScorePassed);
  device.Tap("ContinueButton");
  device.Reach("MainMenu");
}

TEST_F(UploadAfterLogOut, FailsBackToTheLoginWhenNobodyIsLoggedIn) {
  Begin(3);
  device.Reach("ErrorScene");
  EXPECT_THAT(device.TextOf("ErrorText"), EndsWith("Status Code: 500"));
  // With nobody logged in there is no menu to return to, so the way on is the login.
  device.Tap("ContinueButton");
  device.Reach("PassCode");
}

}  // namespace
}  // namespace lift::test

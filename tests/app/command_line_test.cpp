/*
 * Runs the built program as a child process and checks its exit status and output, then checks
 * in-process how a settings file overrides the shipped settings. The refusal tests share one
 * helper, which demands status 2 and a single error line that names the problem. The executable
 * has to lie in the folder of the test binary.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

#include "app/application.h"
#include "support/scratch_folder.h"

namespace lift {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

/// Runs the program where no window could be opened.
Outcome RunProgram(const QStringList& arguments) {
  QProcess process;
  // The list replaces the inherited environment, so a display or Qt setting of the caller cannot
  // change the result.
  process.setEnvironment({"QT_QPA_PLATFORM=none", "LANG=C.UTF-8"});
  process.start(QCoreApplication::applicationDirPath() + "/lift-trainer", arguments);
  process.waitForFinished();
  // The exit code means something only after a normal exit; a crash gives -1, which matches no
  // expected status.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

void ExpectRefusal(const QStringList& arguments, const std::string& problem) {
  const Outcome outcome = RunProgram(arguments);
  EXPECT_EQ(outcome.status, 2) << problem;
  // The pattern must match the whole error output, so a second line or a stray warning fails too.
  EXPECT_THAT(outcome.errors, testing::MatchesRegex("error: [^\n]*\n"));
  EXPECT_THAT(outcome.errors, HasSubstr(problem));
}

TEST(CommandLine, GivesHelpAndVersionWithoutADisplay) {
  EXPECT_THAT(RunProgram({"--help"}).output, HasSubstr("kestor, kestor-us, vorn, pelvor, anchor"));
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.output, "lift-trainer 2.336\n");
  EXPECT_EQ(version.status, 0);
}

TEST(CommandLine, NamesABadArgumentInOneLine) {
  ExpectRefusal({"paternoster"}, "paternoster");
  ExpectRefusal({"vorn", "pelvor"}, "pelvor");
  ExpectRefusal({"--fast"}, "fast");
  ExpectRefusal({"--settings"}, "--settings");
  ExpectRefusal({"--settings", "absent.json"}, "absent.json");
  // This device has no end, so the limit must take effect while reading.
  ExpectRefusal({"--settings", "/dev/zero"}, "/dev/zero: longer than 1048576 bytes");
}

TEST(CommandLine, NamesABadSettingInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {"[]", "JSON object"},
      {R"({"lms_url": ""})", "lms_url"},
      {R"({"video_base_url": 3})", "video_base_url"},
      {R"({"forgot_password_url": "file:///bin/sh"})", "forgot_password_url"},
      {R"({"accounts": {}})", "accounts"},
      {R"({"accounts": [{"user": "a", "opens": "menu"}]})", "password"},
      {R"({"lms_api_url": "http://lms.example.com/api/"})", "HTTPS"},
      {R"({"lms_api_url": "http://127.0.0.1.example.com/api/"})", "HTTPS"},
      {R"({"lms_api_url": "http://localhost@example.com/api/"})", "HTTPS"},
  };
  const test::ScratchFolder folder;
  for (const auto& [json, problem] : cases) {
    ExpectRefusal({"--settings", QString::fromStdString(folder.Write("s.json", json))}, problem);
  }
  // Valid JSON all the same, and still refused.
  const std::string padded = "{}" + std::string((1 << 20) - 1, ' ');
  // 2 + 1048575 = 1048577 bytes, one more than allowed.
  ExpectRefusal({"--settings", QString::fromStdString(folder.Write("s.json", padded))},
                "s.json: longer than 1048576 bytes");
}

TEST(Settings, AFileOverridesTheShippedOnesKeyByKey) {
  const test::ScratchFolder folder;
  Settings settings = Application::Options::Shipped().settings;
  settings.Override(folder.Write("s.json", R"({"lms_api_url": "http://[::1]:8000/api"})"));
  // Plain HTTP passes for the loopback address, and the missing slash at the end is added.
  EXPECT_EQ(settings.lmsApiUrl, "http://[::1]:8000/api/");
  EXPECT_THAT(settings.forgotPasswordUrl, HasSubstr("example.com"));
  EXPECT_EQ(settings.accounts.size(), 4u);

  // A list replaces the earlier one as a whole; its entries are not merged.
  settings.Override(folder.Write("s.json", R"({"accounts": []})"));
  EXPECT_THAT(settings.accounts, testing::IsEmpty());
}

}  // namespace
}  // namespace lift

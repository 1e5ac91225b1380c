/*
 * Checks that a store of integers keeps its values across reopening, damage to its file, and a
 * kill during a write. A fresh Store on the same path serves as the witness, as it can know just
 * what reached the disk.
 */
#include "engine/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/assets.h"
#include "support/log_capture.h"
#include "support/scratch_folder.h"

namespace lift {
namespace {

class Stores : public testing::Test {
 protected:
  test::LogCapture log;
  test::ScratchFolder folder;
  const std::string path = folder.Path("new folder/values.json");
};

TEST_F(Stores, KeepAnyKeyApartAndWriteThroughAtOnce) {
  const std::vector<std::string> keys{"424anna", "424Anna", "a/b",   "a\\b", " a ", "a",
                                      "%61",     "张伟",    "\"\n=", "\xff", ""};
  Store store(path);
  for (int value = 0; const auto& key : keys) store.SetInt(key, --value);
  // Opened while the first store still exists, so the values must have been written by SetInt
  // itself.
  const Store reopened(path);
  for (int value = 0; const auto& key : keys) EXPECT_EQ(reopened.GetInt(key), --value) << key;
  EXPECT_EQ(reopened.GetInt("never set"), 0);

  store.DeleteAll();
  EXPECT_EQ(Store(path).GetInt("a"), 0);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Stores, SetEachCorruptFileAsideAndStartEmpty) {
  const std::array contents{R"({"a": 1, "b)", R"({"a": 1, "b": "2"})", R"({"a": 1.5})", "[1]", ""};
  for (const char* content : contents) {
    folder.Write("new folder/values.json", content);
    // One bad entry spoils the whole file: "a" reads 0 even where its own value is a valid 1.
    EXPECT_EQ(Store(path).GetInt("a"), 0) << content;
  }
  EXPECT_THAT(log.errors, testing::Each(testing::HasSubstr(path)));
  EXPECT_EQ(log.errors.size(), contents.size());
  EXPECT_EQ(ReadFile(path + ".corrupt"), contents[0]);
  EXPECT_EQ(ReadFile(path + ".2.corrupt"), contents[1]);
}

TEST_F(Stores, SurviveAKillInTheMiddleOfWriting) {
  for (int round = 1; round <= 20; ++round) {
    std::array<int, 2> channel{};
    ASSERT_EQ(pipe(channel.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Store store(path);
      store.SetInt("round", round);
      close(channel[1]);
      for (int count = 0;; ++count) store.SetInt(std::to_string(count % 100), count);
    }
    // The read returns 0 once no write end is open, so the parent must close its own or wait
    // forever. The child closes the last one after "round" is stored.
    close(channel[1]);
    char none = 0;
    ASSERT_EQ(read(channel[0], &none, 1), 0);
    close(channel[0]);
    // Spreads the kills over the phases of a write.
    usleep(round * 97);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Later writes may be cut off, but the value stored before the signal must be there. The next
    // round goes on with the same file.
    EXPECT_EQ(Store(path).GetInt("round"), round);
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace lift

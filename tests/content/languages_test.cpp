/*
 * Compares the shipped text and question files with their translations, which are found by the
 * language code at the end of the file name. The English file sets the ids, right answers and line
 * breaks that the others must share. The last test looks at the pools themselves, so that neither
 * a fixed position nor the length of an answer gives the right one away.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "app/application.h"
#include "engine/text.h"
#include "engine/xml.h"
#include "support/bench.h"
#include "ui/question.h"

namespace lift {
namespace {

namespace fs = std::filesystem;

constexpr std::array kTranslations{"de", "es", "pt", "ch"};

/// The shipped files whose names end so.
std::vector<fs::path> Shipped(const std::string& ending) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(AssetsFolder())) {
    if (entry.path().string().ends_with(ending)) files.push_back(entry.path());
  }
  // With no match the callers' loops would not run, and their tests would pass unchecked.
  EXPECT_FALSE(files.empty()) << ending;
  return files;
}

std::map<std::string, std::string> ReadTexts(const std::string& path) {
  std::map<std::string, std::string> texts;
  const XmlNode document = XmlNode::Load(path);
  for (const XmlNode* row : document.List("texts>0>text")) {
    const std::string id = row->Value("id").value();
    // `emplace` keeps the first text of an id and reports false for a second one.
    EXPECT_TRUE(texts.emplace(id, row->Value("string").value()).second)
        << path << " repeats " << id;
  }
  return texts;
}

/// A word or two may be the same in two languages; a sentence is not.
void ExpectTranslation(const std::string& english, const std::string& translated) {
  EXPECT_EQ(translated.empty(), english.empty()) << english;
  // Fewer than three spaces means up to three words: "Stop the lift" may stay the same, "Do not
  // stop here" may not.
  EXPECT_TRUE(translated != english || std::ranges::count(english, ' ') < 3) << english;
  EXPECT_EQ(std::ranges::count(translated, '\n'), std::ranges::count(english, '\n')) << english;
}

TEST(Languages, HoldTheSameTexts) {
  for (const fs::path& path : Shipped("_us.xml")) {
    const auto english = ReadTexts(path);
    for (const std::string code : kTranslations) {
      const std::string translation = ReplaceAll(path, "_us.xml", '_' + code + ".xml");
      SCOPED_TRACE(translation);
      auto texts = ReadTexts(translation);
      // An id that the translation lacks is added here as an empty text, which fails unless the
      // English is empty too. After the loop, the sizes differ only if the translation has ids of
      // its own.
      for (const auto& [id, text] : english) ExpectTranslation(text, texts[id]);
      EXPECT_EQ(texts.size(), english.size());
    }
  }
}

TEST(Languages, AskTheSameQuestionsWithTheSameRightAnswers) {
  for (const char* ending : {"_test.xml", "_knowledge.xml"}) {
    for (const fs::path& path : Shipped(ending)) {
      const test::Bench bench({path.parent_path().parent_path()});
      const auto english = ReadQuestions(path.stem());
      for (const std::string code : kTranslations) {
        SCOPED_TRACE(path.stem().string() + '_' + code);
        const auto questions = ReadQuestions(path.stem().string() + '_' + code);
        // Stops here on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(questions.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
          EXPECT_EQ(questions[i].id, english[i].id);
          EXPECT_EQ(questions[i].correct, english[i].correct) << english[i].text;
          ExpectTranslation(english[i].text, questions[i].text);
          for (int answer = 0; answer < Question::kMostAnswers; ++answer) {
            ExpectTranslation(english[i].answers[answer], questions[i].answers[answer]);
          }
        }
      }
      EXPECT_THAT(bench.log.errors, testing::IsEmpty());
    }
  }
}

TEST(TestPools, CannotBePassedByPositionOrByLength) {
  for (const fs::path& path : Shipped("_test.xml")) {
    const test::Bench bench({path.parent_path().parent_path()});
    for (const char* suffix : {"", "_de", "_es", "_pt", "_ch"}) {
      SCOPED_TRACE(path.stem().string() + suffix);
      const auto pool = ReadQuestions(path.stem().string() + suffix);
      EXPECT_GE(pool.size(), 14u);
      std::array<std::size_t, Question::kMostAnswers> rightAt{};
      std::size_t longestIsRight = 0;
      std::size_t shortestIsRight = 0;
      for (const Question& question : pool) {
        // `correct` counts from 1. A 0 would turn into a huge index, on which `at` throws.
        ++rightAt.at(question.correct - 1);
        const std::size_t length = question.answers.at(question.correct - 1).size();
        const auto isAsLong = [&](const std::string& answer) { return answer.size() >= length; };
        // The right answer counts itself, so 1 means that no other is as long. Lengths 12, 9 and
        // 12 with the first one right give 2, and the question does not count.
        longestIsRight += std::ranges::count_if(question.answers, isAsLong) == 1;
        const auto isAsShort = [&](const std::string& answer) {
          // Unused answer slots are empty and would otherwise pass for the shortest.
          return !answer.empty() && answer.size() <= length;
        };
        shortestIsRight += std::ranges::count_if(question.answers, isAsShort) == 1;
      }
      // In a pool of 14 or 15, one position may hold the right answer at most 7 times.
      EXPECT_LE(std::ranges::max(rightAt), pool.size() / 2);
      EXPECT_LE(longestIsRight, pool.size() / 2);
      EXPECT_LE(shortestIsRight, pool.size() / 2);
    }
  }
}

}  // namespace
}  // namespace lift

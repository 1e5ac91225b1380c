/*
 * Checks where Localised finds a text, how often it loads the files and what TranslateUI does to
 * labels on screen. Texts are written as XML into scratch folders, which the Bench takes as asset
 * roots, the variant before the base. Global's Language selects the files, and a missing text
 * falls back to its id.
 */
#include "core/text_util.h"

#include <gmock/gmock.h>

#include "core/global.h"
#include "support/bench.h"
#include "support/device.h"
#include "support/scratch_folder.h"
#include "support/xml_files.h"

namespace lift::test {
namespace {

TEST(TextUtil, ReadsTheVariantThenTheCourseThenTheGeneralFile) {
  const ScratchFolder variant, base;
  variant.Write("texts/language_kestor_xx.xml", TextsXml({{"a", "variant"}}));
  base.Write("texts/language_kestor_xx.xml",
             TextsXml({{"a", "base"}, {"b", " &lt;b&gt;\n&amp;lt; "}, {"b", "second"}}));
  base.Write("texts/language_general_xx.xml",
             TextsXml({{"b", "general"}, {"c", "&amp;lt;"}, {"d", "<![CDATA[<i>]]>"}}));
  Bench bench({variant.Path(), base.Path()});
  Global::Instance().Language = "xx";

  EXPECT_EQ(Localised("a"), "variant");
  // The XML reader turns &amp;lt; into &lt;, and the second decoding turns that into <. The
  // general file's text c is decoded once and stays &lt;.
  EXPECT_EQ(Localised("b"), " <b>\n< ") << "the course's texts are decoded twice";
  EXPECT_EQ(Localised("c"), "&lt;");
  EXPECT_EQ(Localised("d"), "<i>");
  EXPECT_EQ(Localised("A"), "A");
  EXPECT_EQ(bench.log.Count("an id named 'a'"), 0) << "a variant's row is no duplicate";
  // One report is for the second row in the course's file and one for the row in the general file.
  // The first row wins both times.
  EXPECT_EQ(bench.log.Count("an id named 'b'"), 2);
}

TEST(TextUtil, ReloadsOnlyForANewLanguageAndSurvivesBadFiles) {
  const ScratchFolder folder;
  folder.Write("texts/language_kestor_de.xml", "<texts><text>");
  folder.Write("texts/language_general_xx.xml",
               "<texts><text><string>no id</string></text><text><id>bare</id></text></texts>");
  Bench bench({folder.Path()});
  Global::Instance().Language = "de";
  // The course's file is broken, but the general texts still answer, and the second call must not
  // load them again.
  EXPECT_EQ(Localised("one_ten") + Localised("one_ten"), "vonvon");
  EXPECT_EQ(bench.log.Count("Loaded language: de"), 1);

  Global::Instance().Language = "xx";
  EXPECT_EQ(Localised("one_ten"), "one_ten");
  // A row with an id but no string gives an empty text, whereas an unknown id is returned
  // unchanged.
  EXPECT_EQ(Localised("bare"), "");
  EXPECT_THAT(bench.log.errors,
              testing::ElementsAre(testing::HasSubstr("language_kestor_de.xml"),
                                   "XML File could not be found: language_kestor_xx"));
}

TEST(TranslateUI, TranslatesTheActiveLabelsThatHoldAHash) {
  Device device;
  device.Reach("Language");
  // A label with a hash loses its first character, whatever that is, and the rest is looked up.
  // "Über #3" thus becomes "ber #3", which has no text and is shown as it is, and the whole Ü goes
  // although it takes two bytes.
  const std::vector<std::pair<std::string, std::string>> labels{
      {"us", "#one_ten"}, {"de", "Über #3"}, {"es", "one_ten"}, {"pt", "#one_ten"}};
  for (const auto& [code, text] : labels) {
    device.Find<ui::Button>("Language_" + code).Caption().SetText(text);
  }
  // Switched off before the component is added, so this label must keep its hash.
  device.Find("Language_pt").SetActive(false);
  TheEngine().FindObject("ChooseLanguage")->AddComponent<TranslateUI>();
  device.Step();

  std::vector<std::string> shown;
  for (const auto& label : labels)
    shown.push_back(device.TextOf("Language_" + label.first + "/Caption"));
  EXPECT_THAT(shown, testing::ElementsAre("of", "ber #3", "one_ten", "#one_ten"));
  EXPECT_EQ(device.TextOf("Version"), "version 2.336");
}

}  // namespace
}  // namespace lift::test

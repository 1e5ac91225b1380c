/*
 * Checks two readers of text: ToStyledText, which turns game markup into HTML-like text, and
 * XmlNode, which loads a file and answers paths such as "texts>0>text>1>id>0". The XML cases write
 * their input to a scratch folder first, because loading starts from a file and errors must name
 * it.
 */
#include <gmock/gmock.h>

#include "engine/content_error.h"
#include "engine/rich_text.h"
#include "engine/xml.h"
#include "support/scratch_folder.h"

namespace lift {
namespace {

TEST(RichText, KnowsItsFewTagsAndShowsAllElseAsWritten) {
  // Entities in the input are not decoded: the ampersand of "&amp;" is itself escaped and shows as
  // typed. Of two spaces the second becomes "&nbsp;", which keeps both visible.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b>\n<i>b</i>", "<b>a</b><br><i>b</i>"},
      {"<color=green>a</color>", "<font color=\"#008000\">a</font>"},
      {"<color=#123456>", "<font color=\"#123456\">"},
      {"<color=\" x=\">", "&lt;color=\" x=\"&gt;"},
      {"<img src=\"file:/x\">", "&lt;img src=\"file:/x\"&gt;"},
      {"<a href=x>y</a>", "&lt;a href=x&gt;y&lt;/a&gt;"},
      {"1 < 2 <b>&amp;", "1 &lt; 2 <b>&amp;amp;"},
      {"a  b <b", "a &nbsp;b &lt;b"},
  };
  for (const auto& [markup, styled] : cases) EXPECT_EQ(ToStyledText(markup), styled);
  EXPECT_EQ(ToStyledText("<b>" + AsPlainText("</b><i>")), "<b>&lt;/b&gt;&lt;i&gt;");
}

TEST(Xml, KeepsTextAsWrittenAndFollowsPaths) {
  const test::ScratchFolder folder;
  const XmlNode document = XmlNode::Load(folder.Write("a.xml", R"(<?xml version="1.0"?>
    <texts><!-- note -->
      <text><id> a &lt;&#65; </id><id>second</id><blank> </blank><empty/></text>
      <other/>
      <text><id>x<![CDATA[<b>]]>y</id></text>
    </texts>)"));
  EXPECT_EQ(document.List("texts>0>text").size(), 2u);
  EXPECT_EQ(document.Value("texts>0>text>0>id>0"), " a &lt;&#65; ");
  EXPECT_EQ(document.Value("texts>0>text>0>blank>0"), " ");
  EXPECT_EQ(document.Value("texts>0>text>0>empty>0"), "");
  EXPECT_EQ(document.Value("texts>0>text>1>id>0"), "x<b>y");
  // An index past the last match gives no value, unlike the empty element above, which gives an
  // empty string.
  EXPECT_EQ(document.Value("texts>0>text>2>id>0"), std::nullopt);
}

TEST(Xml, NamesTheFileAndLineOfBrokenInput) {
  const test::ScratchFolder folder;
  const auto failsWith = [](const char* text) {
    return testing::ThrowsMessage<ContentError>(testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { XmlNode::Load(folder.Write("b.xml", "<a>\n<b></c>\n</a>")); },
              failsWith("b.xml, line 2"));
  EXPECT_THAT([&] { XmlNode::Load(folder.Write("c.xml", "")); }, failsWith("c.xml"));
  EXPECT_THAT([&] { XmlNode::Load(folder.Path("absent.xml")); }, failsWith("absent.xml"));
}

}  // namespace
}  // namespace lift

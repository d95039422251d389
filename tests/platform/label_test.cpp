/*
 * Checks text from font choice through layout to the drawn texture. Labels are measured when they
 * are created or changed and rendered when visited or when updateTexture is called, and the render
 * count shows which calls really drew. Alignment is judged from where the ink lies in the texture,
 * while font choice and layouts are read straight from the font table and the text renderer. These
 * are shared by the whole process, as is the asset root, so a test that changes the root must put
 * it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/draw_fixture.h"
#include "platform/files.h"
#include "platform/font_table.h"
#include "platform/label.h"
#include "platform/renderer.h"
#include "platform/text_renderer.h"
#include "platform/texture2d.h"

namespace {

using pv::Label;
using pv::TextHAlignment;

// Horizontal extent of the ink (alpha above a threshold) in texture rows [y0, y1).
struct Ink {
  // Both stay at -1 when no ink was found, so a negative `left` means that the rows are empty.
  int left = -1, right = -1;
};
// Row 0 is the top of the texture. Alpha is the lowest byte of a pixel, and the threshold of 100
// passes over faint smoothed edges that would widen the extent.
Ink InkBetween(pv::Texture2D* t, int y0, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < t->getPixelsWide(); ++x)
      if ((t->pixelRGBA(x, y) & 0xFF) > 100) {
        if (ink.left < 0 || x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
      }
  return ink;
}

// The folder of a system font differs between machines, so only file names are compared.
std::string Base(const std::string& path) { return std::filesystem::path(path).filename().string(); }

class LabelTest : public DrawTest {};

TEST_F(LabelTest, MeasuresAtCreationAndRendersOnlyAfterAChange) {
  Label* l = Label::createWithSystemFont("12345", "ArialRoundedMTBold", 30);
  ASSERT_NE(l, nullptr);
  // No parent node holds this label, so the test keeps a reference of its own until the release at
  // the end.
  l->retain();
  // Measured without drawing: headless runs lay out by this size.
  EXPECT_GT(l->getContentSize().width, 60);
  EXPECT_GT(l->getContentSize().height, 25);
  EXPECT_EQ(l->getRenderCount(), 0);
  EXPECT_EQ(l->getTexture(), nullptr);

  pv::Renderer r;
  // Five visits with nothing changed in between must draw the text once.
  for (int i = 0; i < 5; ++i) l->visit(r, pv::Transform::IDENTITY);
  EXPECT_EQ(l->getRenderCount(), 1);

  float oneWidth = l->getContentSize().width;
  l->setString("12345");  // same text
  // Colour and opacity must not cause a new render: the count stays at 1 after the next visit, so
  // the existing texture serves for every tint.
  l->setTextColor(pv::Color4B(255, 0, 0, 255));
  l->setColor(pv::Color3B(0, 255, 0));
  l->setOpacity(128);
  l->visit(r, pv::Transform::IDENTITY);
  EXPECT_EQ(l->getRenderCount(), 1);

  l->setString("1234512345");
  // The new size is there at once, before any drawing, so code that lays out by it need not wait
  // for a frame.
  EXPECT_GT(l->getContentSize().width, oneWidth * 1.8f);
  EXPECT_EQ(l->getRenderCount(), 1);  // not yet drawn
  l->visit(r, pv::Transform::IDENTITY);
  l->visit(r, pv::Transform::IDENTITY);
  EXPECT_EQ(l->getRenderCount(), 2);
  // One unit of content size is one texture pixel, with a fractional width cut off.
  EXPECT_EQ(l->getTexture()->getPixelsWide(), static_cast<int>(l->getContentSize().width));

  l->setSystemFontSize(60);
  l->visit(r, pv::Transform::IDENTITY);
  EXPECT_EQ(l->getRenderCount(), 3);
  EXPECT_GT(l->getContentSize().height, 50);
  l->release();
}

TEST_F(LabelTest, LinesStackAndAlignOneByOne) {
  struct Case {
    TextHAlignment align;
    const char* name;
  };
  const Case cases[] = {
      {TextHAlignment::CENTER, "centre"}, {TextHAlignment::LEFT, "left"}, {TextHAlignment::RIGHT, "right"}};
  // The long line on its own gives the expected box: the two-line label must be exactly as wide as
  // this one and twice as high.
  Label* one = Label::createWithSystemFont("WWWWWWWW", "Helvetica", 24);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label* l = Label::createWithSystemFont("II\nWWWWWWWW", "Helvetica", 24, pv::Size::ZERO, c.align);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(l->getContentSize().width, one->getContentSize().width);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 2 * one->getContentSize().height);
    l->updateTexture();
    pv::Texture2D* t = l->getTexture();
    ASSERT_NE(t, nullptr);
    // Both lines have the same height, so cutting the texture at half its height separates them.
    int w = t->getPixelsWide(), half = t->getPixelsHigh() / 2;
    Ink top = InkBetween(t, 0, half), bottom = InkBetween(t, half, t->getPixelsHigh());
    ASSERT_GE(top.left, 0);
    ASSERT_GE(bottom.left, 0);
    EXPECT_LT(bottom.left, 4);  // the long line fills the box
    EXPECT_GT(bottom.right, w - 5);
    // The middle of the short line's ink. When centred it lies near w / 2, within 3 pixels for
    // rounding and the space beside the glyphs.
    float mid = (top.left + top.right) / 2.0f;
    switch (c.align) {
      case TextHAlignment::CENTER: EXPECT_NEAR(mid, w / 2.0f, 3); break;
      case TextHAlignment::LEFT: EXPECT_LT(top.left, 5); break;
      case TextHAlignment::RIGHT: EXPECT_GT(top.right, w - 6); break;
    }
  }
}

TEST_F(LabelTest, FallbackFacePerCodePoint) {
  struct Case {
    const char* font;
    char32_t cp;
    const char* face;
  };
  // The expected file can change within one font name: for Helvetica, U+2460 stays with DejaVu
  // while U+2470 goes to Noto. The choice has to be made for each code point and not once for the
  // font.
  const Case cases[] = {
      {"ArialRoundedMTBold", U'A', "DejaVuSansCondensed-Bold.ttf"},
      {"ArialRoundedMTBold", U'\u266C', "DejaVuSansCondensed-Bold.ttf"},  // ♬
      {"ArialRoundedMTBold", U'\u2460', "DejaVuSansCondensed-Bold.ttf"},  // ①
      {"ArialRoundedMTBold", U'\u2470', "NotoSansCJK-Bold.ttc"},          // ⑰: past DejaVu's circled digits
      {"ArialRoundedMTBold", U'\u8FF4', "NotoSansCJK-Bold.ttc"},          // 迴
      {"AppleGothic", U'\u56DE', "NotoSansCJK-Regular.ttc"},              // 回
      {"AppleGothic", U'\u266C', "DejaVuSans.ttf"},
      {"AppleGothic", U'7', "DejaVuSans.ttf"},
      {"Helvetica", U'\u2460', "DejaVuSans.ttf"},
      {"Helvetica", U'\u2470', "NotoSansCJK-Regular.ttc"},
      {"Helvetica", U'\u3042', "NotoSansCJK-Regular.ttc"},  // あ
      {"fonts/7barPBd.TTF", U'8', "7barPBd.TTF"},
      {"fonts/7barPBd.TTF", U'/', "DejaVuSans-Bold.ttf"},  // the segment face has no slash
      {"fonts/Let_s_go_Digital_Regular.ttf", U'0', "Let_s_go_Digital_Regular.ttf"},
      {"fonts/Let_s_go_Digital_Regular.ttf", U'+', "Let_s_go_Digital_Regular.ttf"},  // the sign face has signs
      {"fonts/Let_s_go_Digital_Regular.ttf", U'\u00E9', "DejaVuSans.ttf"},           // é
  };
  for (const Case& c : cases) {
    // The number after U+ is printed in decimal, so a failure for U+266C shows 9836.
    SCOPED_TRACE(std::string(c.font) + " U+" + std::to_string(static_cast<unsigned>(c.cp)));
    EXPECT_EQ(Base(pv::TextRenderer::getInstance().faceFor(c.font, c.cp, 30).path), c.face);
  }
}

TEST_F(LabelTest, EveryTableFontResolvesToItsOwnFile) {
  std::vector<std::string> names = pv::FontTable::knownNames();
  ASSERT_EQ(names.size(), 5u);
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    pv::FontFace primary = pv::FontTable::intendedPrimary(n);
    ASSERT_FALSE(primary.path.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(primary.path));
    std::vector<pv::FontFace> chain = pv::FontTable::resolve(n);
    // At least one more face has to stand behind the font's own, or a character it lacks would
    // have nowhere to go.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain.front().path, primary.path);
  }
  EXPECT_EQ(log.Count("FontTable"), 0);
}

TEST_F(LabelTest, CjkSymbolsAndUnknownFontsDrawInk) {
  struct Case {
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {"総回転\n差玉", "AppleGothic"}, {"迴轉率 总回转", "Helvetica"}, {"♬ ①⑰", "ArialRoundedMTBold"},
      {"+1234", "fonts/7barPBd.TTF"},  {"Hello", "NoSuchFont"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* l = Label::createWithSystemFont(c.text, c.font, 28);
    ASSERT_NE(l, nullptr);
    l->updateTexture();
    ASSERT_NE(l->getTexture(), nullptr);
    // The whole height is searched, since the cases have one or two lines and only the presence
    // and width of ink matter.
    Ink ink = InkBetween(l->getTexture(), 0, l->getTexture()->getPixelsHigh());
    EXPECT_GE(ink.left, 0);
    EXPECT_GT(ink.right - ink.left, 20);
  }
  // The label is both created and drawn with the unknown name, yet the message may appear only
  // once.
  EXPECT_EQ(log.Count("unknown font NoSuchFont"), 1);
}

TEST_F(LabelTest, EmptyTextAndBrokenUtf8) {
  Label* l = Label::createWithSystemFont("", "AppleGothic", 20);
  ASSERT_NE(l, nullptr);
  // Empty text has no size, and updateTexture leaves the texture null, so users of getTexture must
  // expect null.
  EXPECT_EQ(l->getContentSize(), pv::Size::ZERO);
  l->updateTexture();
  EXPECT_EQ(l->getTexture(), nullptr);
  // 0xFF never occurs in UTF-8, and 0xC3 starts a two-byte character that is cut off here. The
  // readable letters must still give the label a width.
  l->setString(std::string("ab\xFF\xC3", 4));
  EXPECT_GT(l->getContentSize().width, 0);
  // Five bytes give three code points: the letter, the three bytes E2 99 AC as U+266C, and the
  // stray FF as the replacement character U+FFFD.
  auto cps = pv::TextRenderer::decodeUtf8(std::string("a\xE2\x99\xAC\xFF", 5));
  ASSERT_EQ(cps.size(), 3u);
  EXPECT_EQ(cps[1].cp, U'\u266C');
  EXPECT_EQ(cps[2].cp, U'\uFFFD');
}

TEST_F(LabelTest, BoxWidthWrapsAndBoxHeightAlignsVertically) {
  Label* l = Label::createWithSystemFont("one two three four", "Helvetica", 20, pv::Size(80, 200), TextHAlignment::LEFT,
                                         pv::TextVAlignment::BOTTOM);
  ASSERT_NE(l, nullptr);
  // With a box given, the content size is the box itself, however much of it the text fills.
  EXPECT_EQ(l->getContentSize(), pv::Size(80, 200));
  EXPECT_GE(l->getStringNumLines(), 3);
  l->updateTexture();
  pv::Texture2D* t = l->getTexture();
  Ink topHalf = InkBetween(t, 0, 100);
  // Rows 100 to 119 are left unchecked, because the number of wrapped lines is only known to be at
  // least three and the top of the text depends on it.
  Ink bottomRows = InkBetween(t, 120, 200);
  EXPECT_LT(topHalf.left, 0);  // nothing in the upper part
  EXPECT_GE(bottomRows.left, 0);
  EXPECT_LE(bottomRows.right, 80);
}

// Layouts are kept by their inputs: a text shown again gets the layout it had, and changing any other
// input gets that input's own layout.
TEST_F(LabelTest, RepeatedTextsKeepTheLayoutOfTheirOwnInputs) {
  using pv::TextRenderer;
  using pv::TextVAlignment;
  TextRenderer& tr = TextRenderer::getInstance();
  auto lay = [&](const std::string& text, const std::string& font, float size, pv::Size box, TextHAlignment h,
                 TextVAlignment v) { return tr.layout(text, font, size, box, h, v); };
  // Held by value, so that later calls to layout cannot alter what the cases are compared with.
  const TextRenderer::Layout base =
      lay("1234", "Helvetica", 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
  ASSERT_EQ(base.lines.size(), 1u);
  ASSERT_FALSE(base.lines[0].runs.empty());
  struct Case {
    const char* name;
    TextRenderer::Layout got;
    bool differs;
  };
  const pv::Size box(200, 100);
  // Each case after the first changes a single input of the base layout, so a failure names the
  // input that was ignored.
  const Case cases[] = {
      {"the same inputs", lay("1234", "Helvetica", 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP),
       false},
      {"longer text", lay("12345", "Helvetica", 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP), true},
      {"another font",
       lay("1234", "fonts/Let_s_go_Digital_Regular.ttf", 20, pv::Size::ZERO, TextHAlignment::CENTER,
           TextVAlignment::TOP),
       true},
      {"larger size", lay("1234", "Helvetica", 40, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP), true},
      {"a box", lay("1234", "Helvetica", 20, box, TextHAlignment::CENTER, TextVAlignment::TOP), true},
  };
  // Exact comparison of floats is right here, because equal inputs must give the very same layout.
  // The numbers of lines and runs are compared before the loops index into `b`.
  auto same = [](const TextRenderer::Layout& a, const TextRenderer::Layout& b) {
    if (a.width != b.width || a.height != b.height || a.pixelSize != b.pixelSize || !(a.faces == b.faces) ||
        a.lines.size() != b.lines.size())
      return false;
    for (size_t i = 0; i < a.lines.size(); ++i) {
      if (a.lines[i].y != b.lines[i].y || a.lines[i].runs.size() != b.lines[i].runs.size()) return false;
      for (size_t k = 0; k < a.lines[i].runs.size(); ++k)
        if (a.lines[i].runs[k].x != b.lines[i].runs[k].x || a.lines[i].runs[k].text != b.lines[i].runs[k].text)
          return false;
    }
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!same(c.got, base), c.differs);
  }
  EXPECT_EQ(
      lay("12345", "Helvetica", 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP).lines[0].runs[0].text,
      "12345");
  // In one box, each alignment places the run on its own side.
  const int left = lay("1", "Helvetica", 20, box, TextHAlignment::LEFT, TextVAlignment::TOP).lines[0].runs[0].x;
  // One digit at size 20 takes up little of the 200 pixels, so its start must lie beyond 150 when
  // aligned right. In the same way a single line at the bottom of the 100 pixels starts below 60.
  const int right = lay("1", "Helvetica", 20, box, TextHAlignment::RIGHT, TextVAlignment::TOP).lines[0].runs[0].x;
  const int top = lay("1", "Helvetica", 20, box, TextHAlignment::LEFT, TextVAlignment::TOP).lines[0].y;
  const int bottom = lay("1", "Helvetica", 20, box, TextHAlignment::LEFT, TextVAlignment::BOTTOM).lines[0].y;
  EXPECT_LT(left, 5);
  EXPECT_GT(right, 150);
  EXPECT_EQ(top, 0);
  EXPECT_GT(bottom, 60);

  // A counter going back to a number it showed takes that number's size and draws its text again.
  Label* l = Label::createWithSystemFont("7", "ArialRoundedMTBold", 30);
  ASSERT_NE(l, nullptr);
  const pv::Size one = l->getContentSize();
  l->updateTexture();
  l->setString("7777");
  EXPECT_GT(l->getContentSize().width, one.width * 3);
  l->updateTexture();
  l->setString("7");
  EXPECT_EQ(l->getContentSize(), one);
  l->updateTexture();
  // Three changes of text, each followed by updateTexture, make three renders. Getting back the
  // earlier layout of "7" does not bring back its texture.
  EXPECT_EQ(l->getRenderCount(), 3);
  EXPECT_EQ(l->getTexture()->getPixelsWide(), static_cast<int>(one.width));

  // The fonts behind an asset font name change with the asset root, and so does its layout.
  const std::string game = "fonts/7barPBd.TTF";
  const TextRenderer::Layout withAssets =
      lay("12", game, 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
  ASSERT_FALSE(withAssets.faces.empty());
  EXPECT_EQ(Base(withAssets.faces.front().path), "7barPBd.TTF");
  // A copy of the root, needed to restore it after it has been changed.
  const std::string root = pv::FileUtils::getInstance().getAssetRoot();
  pv::FileUtils::getInstance().setAssetRoot(pv::FileUtils::getInstance().getWritablePath());
  const TextRenderer::Layout without = lay("12", game, 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
  // Restored before the next assertion, which would leave the test on failure and let later tests
  // run with the wrong root.
  pv::FileUtils::getInstance().setAssetRoot(root);
  ASSERT_FALSE(without.faces.empty());
  EXPECT_NE(Base(without.faces.front().path), "7barPBd.TTF");
  // With the root back, the same call must again give the first layout, not the one made while the
  // font was out of reach.
  EXPECT_TRUE(same(lay("12", game, 20, pv::Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP), withAssets));
}

}  // namespace

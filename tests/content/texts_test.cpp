// The catalogue of on-screen texts: the file as written, the table the build makes of it, the
// look-up by language, and the generator's refusal of a broken catalogue.
#include "content/texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/play_mode.h"
#include "platform/scratch_dir.h"

namespace {

// In column order. Language types count from 1, so type l has its name at l - 1.
const char* const kLanguageNames[4] = {"ja", "en", "zh-Hant", "zh-Hans"};

// The line number counts from 1 and includes skipped lines, so a failure message points to the
// right place in the file.
struct FileRow {
  int line;
  std::vector<std::string> cells;
};

// Splits the file into rows of raw cells with their escapes still in place. A file that cannot be
// opened gives no rows, which the caller has to check for.
std::vector<FileRow> ReadCatalogue(const std::string& path) {
  std::vector<FileRow> rows;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    FileRow row{n, {}};
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) row.cells.push_back(cell);
    // std::getline gives no last cell when the line ends in a tab: "a\t1\t" would come out as two
    // cells. The empty third is added here, so that a missing last text is reported as empty and
    // not as a short row.
    if (!line.empty() && line.back() == '\t') row.cells.push_back("");
    rows.push_back(row);
  }
  return rows;
}

// Undoes the escapes in a single pass from the left, so an escaped backslash followed by n stays a
// backslash and an n and does not become a line break. Characters other than n and t stand for
// themselves after a backslash, and a lone backslash at the end is kept.
std::string Unescaped(const std::string& cell) {
  std::string out;
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      const char c = cell[++i];
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += cell[i];
    }
  }
  return out;
}

// The printf conversions of a text in order, "%%" included; a '%' that starts none gives "?".
std::vector<std::string> Conversions(const std::string& text) {
  // The ^ ties the match to the '%' that starts the searched rest. Without it a stray '%' would be
  // passed over in favour of a later conversion. Static, so that the expression is built only
  // once.
  static const std::regex kConversion(R"(^%[-+ #0]*(\d+|\*)?(\.(\d+|\*))?(hh|h|ll|l|j|z|t|L)?[diouxXfFeEgGaAcsp%])");
  std::vector<std::string> out;
  for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
    std::smatch m;
    const std::string rest = text.substr(at);
    if (std::regex_search(rest, m, kConversion)) {
      out.push_back(m.str());
      // Moves past the whole conversion, so the second sign of "%%" does not start another one.
      at += m.length();
    } else {
      out.push_back("?");
      at += 1;
    }
  }
  return out;
}

// One string compares more readably in a failure message than a list. A text without conversions
// gives "".
std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : " ") + p;
  return s;
}

TEST(Texts, EveryRowOfTheFileHasAnIdAndFourTexts) {
  const std::string path = std::string(PLIMVORA_SOURCE_DIR) + "/assets/texts.tsv";
  const std::vector<FileRow> rows = ReadCatalogue(path);
  ASSERT_FALSE(rows.empty()) << path;
  std::set<std::string> ids;
  for (const FileRow& r : rows) {
    SCOPED_TRACE("texts.tsv:" + std::to_string(r.line));
    // Fatal, because the checks below read cells 0 to 4.
    ASSERT_EQ(r.cells.size(), 5u) << "an id and four texts, separated by tabs";
    EXPECT_TRUE(std::regex_match(r.cells[0], std::regex("[a-z][a-z0-9_]*"))) << r.cells[0];
    EXPECT_TRUE(ids.insert(r.cells[0]).second) << r.cells[0] << " appears twice";
    for (int l = 0; l < 4; ++l) EXPECT_FALSE(r.cells[1 + l].empty()) << r.cells[0] << " has no " << kLanguageNames[l];
  }
  // The game holds the file as it is now, row for row.
  ASSERT_EQ(static_cast<int>(rows.size()), kTextCount) << "the build's table is older than the file";
  // Row i of the file must be TextId i, in name as well as in texts. An id that moved in the file
  // but not in the enum shows up here.
  for (int i = 0; i < kTextCount; ++i) {
    const TextId id = static_cast<TextId>(i);
    EXPECT_EQ(rows[i].cells[0], TextIdName(id)) << "row " << i;
    // l counts from 0, so the text is in cell 1 + l, after the id, and its language type is l + 1.
    for (int l = 0; l < 4; ++l) EXPECT_EQ(Unescaped(rows[i].cells[1 + l]), Text(id, l + 1)) << rows[i].cells[0];
  }
}

// The arguments are the same whatever the language, so the conversions must agree in kind and in
// order. Japanese is the reference. Its comparison with itself cannot fail, but its turn in the
// loop still looks for a stray '%'.
TEST(Texts, FormatsHaveTheSameConversionsInEveryLanguage) {
  int formats = 0;
  for (int i = 0; i < kTextCount; ++i) {
    const TextId id = static_cast<TextId>(i);
    const std::vector<std::string> ja = Conversions(Text(id, LANG_JAPANESE));
    if (!ja.empty()) ++formats;
    for (int l = 1; l <= 4; ++l) {
      const std::vector<std::string> these = Conversions(Text(id, l));
      EXPECT_EQ(Joined(these), Joined(ja)) << TextIdName(id) << " in " << kLanguageNames[l - 1];
      EXPECT_EQ(Joined(these).find('?'), std::string::npos) << TextIdName(id) << ": a stray %";
    }
  }
  // Without this the test would also pass if Conversions() found nothing at all.
  EXPECT_GT(formats, 0) << "the clock, the sheet and the records are formats";
  // The checker itself: a lost length modifier and a stray percent sign both show.
  EXPECT_NE(Joined(Conversions("残 %lldh %lldm")), Joined(Conversions("残 %ldh %lldm")));
  // The full-width percent sign is a different character from '%' and is not counted.
  EXPECT_EQ(Joined(Conversions("%2.1f ％ %s %%")), "%2.1f %s %%");
  EXPECT_EQ(Joined(Conversions("100%!")), "?");
}

TEST(Texts, EachLanguageTypeReadsItsColumnAndAnyOtherSimplifiedChinese) {
  // Columns in type order: the clock's format tells the four apart.
  const char* const remain[4] = {"残 %lldh %lldm", "LIMIT %lldh %lldm", "剩餘 %lldh %lldm", "剩余 %lldh %lldm"};
  for (int l = 1; l <= 4; ++l) EXPECT_STREQ(Text(TextId::hall_clock_remain, l), remain[l - 1]) << l;
  // Values below, above and far outside 1 to 4. Text() and LanguageTypeOf() must agree on where
  // they lead.
  for (int other : {0, -1, 5, 9, INT_MIN, INT_MAX}) {
    for (int i = 0; i < kTextCount; ++i) {
      const TextId id = static_cast<TextId>(i);
      EXPECT_STREQ(Text(id, other), Text(id, LANG_SIMPLIFIED_CHINESE)) << TextIdName(id) << " language " << other;
      EXPECT_STREQ(Text(id, other), Text(id, LanguageTypeOf(other))) << TextIdName(id) << " language " << other;
    }
  }
  // An id outside the enum reads as empty rather than past the table.
  EXPECT_STREQ(Text(static_cast<TextId>(kTextCount), 1), "");
  EXPECT_STREQ(Text(static_cast<TextId>(-1), 1), "");
}

// The generator on small catalogues: each broken one fails the build with the line that broke it.
TEST(Texts, TheGeneratorRefusesABrokenCatalogue) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;  // a part of the message, or "" for a catalogue that builds
  };
  const Case cases[] = {
      {"a good catalogue", "# comment\n\nhello\tこんにちは\tHello\t你好\t你好\nline\ta\\nb\tc\\td\te\\\\f\tg\"h\n", ""},
      {"a missing language", "hello\tこんにちは\tHello\t你好\n", "texts.tsv:1: expected an id and four texts"},
      {"an empty text", "# c\nhello\tこんにちは\t\t你好\t你好\n", "texts.tsv:2: empty text in column 3"},
      {"a repeated id", "a\t1\t2\t3\t4\nb\t1\t2\t3\t4\na\t1\t2\t3\t4\n", "texts.tsv:3: id 'a' appears twice"},
      {"an id that is no identifier", "Hello World\t1\t2\t3\t4\n", "is not lower_case"},
      {"an unknown escape", "a\t1\t2\\x\t3\t4\n", "bad escape in column 3"},
      {"no rows at all", "# nothing\n", "no rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new directory for each case, so a table written for an earlier one cannot be taken for
    // this one's.
    ScratchDir dir;
    { std::ofstream(dir.file("texts.tsv")) << c.text; }
    // The stream above has its own block, so the catalogue is closed and written out before the
    // generator reads it. Its error output goes to a file in which the message is looked for.
    const std::string command =
        std::string(PLIMVORA_TEXT_GEN) + " " + dir.file("texts.tsv") + " " + dir.path() + " 2>" + dir.file("err.txt");
    // How std::system() encodes an exit code depends on the platform, so only zero and non-zero
    // are told apart.
    const int status = std::system(command.c_str());
    std::stringstream err;
    err << std::ifstream(dir.file("err.txt")).rdbuf();
    if (*c.expected == '\0') {
      EXPECT_EQ(status, 0) << err.str();
      std::stringstream table;
      table << std::ifstream(dir.file("text_table.cpp")).rdbuf();
      // The generator reads the escapes and writes them again as C++ literals. The quote, which
      // stands bare in the catalogue, has to gain a backslash.
      EXPECT_NE(table.str().find(R"({"line", "a\nb", "c\td", "e\\f", "g\"h"})"), std::string::npos) << table.str();
      std::stringstream ids;
      ids << std::ifstream(dir.file("text_ids.h")).rdbuf();
      // Two rows, so the comment and the blank line got no ids.
      EXPECT_NE(ids.str().find("kTextCount = 2;"), std::string::npos) << ids.str();
    } else {
      EXPECT_NE(status, 0);
      EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
    }
  }
}

}  // namespace

/*
 * Checks the catalogue of file names, captions and hall names in Vesko_Data. Each test creates its
 * own object, calls the Init_ functions for the tables it needs and only then reads rows by index,
 * since a table that was not filled hands out empty names. An index outside a filled table gives
 * its first row and a log line. Tests that count such lines create their LogCapture before the
 * object, so that it is there for the look-ups.
 */
#include "content/vesko_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "support/log_capture.h"

namespace {

using Lookup = std::function<const char*(const Vesko_Data&, int)>;

// Wraps the getter in a function, so that one table of cases can mix getters of different tables.
struct Case {
  const char* what;
  Lookup get;
  int index;
  const char* expected;
};

// The counts are 0 and each look-up still returns a string that can be read, so a caller that
// comes before the fill gets "" and not a null pointer.
TEST(VeskoData, NewCatalogueIsEmptyAndSafe) {
  LogCapture log;
  Vesko_Data d;
  EXPECT_EQ(d.GET_SONG_NUM(), 0);
  EXPECT_EQ(d.GET_VOICE_NUM(), 0);
  EXPECT_EQ(d.GET_VENRO_NUM(), 0);
  // Empty tables hand out an empty name rather than reading past them.
  EXPECT_STREQ(d.GET_File_NAME_MJ_PIN(0), "");
  EXPECT_STREQ(d.GET_File_NAME_UKIYOE_TXT(3), "");
  EXPECT_STREQ(d.GET_VENRO_SHOP_NAME(0), "");
  // An empty table logs as well, naming the getter and the index asked for.
  EXPECT_EQ(log.Count("GET_File_NAME_MJ_PIN index 0"), 1);
}

// The file number is the index plus 1. The ji table joins two series: indices 0 to 3 are kz1 to
// kz4, and 4 to 6 start again at sg1 to sg3.
TEST(VeskoData, TilePictures) {
  Vesko_Data d;
  d.Init_Name_Array_MJ();
  const Case cases[] = {
      {"pin 0", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_PIN(i); }, 0, "pz1.png"},
      {"pin 8", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_PIN(i); }, 8, "pz9.png"},
      {"man 8", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_MAN(i); }, 8, "wz9.png"},
      {"sou 4", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_SOU(i); }, 4, "sz5.png"},
      {"ji 0", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_JI(i); }, 0, "kz1.png"},
      {"ji 3", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_JI(i); }, 3, "kz4.png"},
      {"ji 4", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_JI(i); }, 4, "sg1.png"},
      {"ji 6", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_JI(i); }, 6, "sg3.png"},
      {"g pin 0", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_PIN(i); }, 0, "gira_pz1.png"},
      {"g man 3", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_MAN(i); }, 3, "gira_wz4.png"},
      {"g sou 8", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_SOU(i); }, 8, "gira_sz9.png"},
      {"g ji 3", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_JI(i); }, 3, "gira_kz4.png"},
      {"g ji 6", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_JI(i); }, 6, "gira_sg3.png"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.get(d, c.index), c.expected) << c.what;

  // Every glittering name is the plain one with the prefix, index for index.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(std::string(d.GET_File_NAME_MJ_G_PIN(i)), std::string("gira_") + d.GET_File_NAME_MJ_PIN(i));
    EXPECT_EQ(std::string(d.GET_File_NAME_MJ_G_MAN(i)), std::string("gira_") + d.GET_File_NAME_MJ_MAN(i));
    EXPECT_EQ(std::string(d.GET_File_NAME_MJ_G_SOU(i)), std::string("gira_") + d.GET_File_NAME_MJ_SOU(i));
  }
  // The ji table has seven rows where the others have nine. Index 7 would fall back to row 0 in
  // both tables and prove nothing.
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(std::string(d.GET_File_NAME_MJ_G_JI(i)), std::string("gira_") + d.GET_File_NAME_MJ_JI(i));
}

// The tile fill does not clear its tables first. After two calls there are 18 pin rows, with index
// 9 showing "pz1.png" again, and 14 ji rows, with 13 as the last. The first copy keeps its
// indices, so look-ups from 0 to 8 do not change.
TEST(VeskoData, RepeatedFillAppendsASecondCopy) {
  LogCapture log;
  Vesko_Data d;
  d.Init_Name_Array_MJ();
  d.Init_Name_Array_MJ();
  EXPECT_STREQ(d.GET_File_NAME_MJ_PIN(9), "pz1.png");
  EXPECT_STREQ(d.GET_File_NAME_MJ_PIN(17), "pz9.png");
  EXPECT_STREQ(d.GET_File_NAME_MJ_PIN(8), "pz9.png");
  EXPECT_STREQ(d.GET_File_NAME_MJ_JI(13), "sg3.png");
  // 18 rows: index 18 is past the end.
  EXPECT_EQ(log.Count("index 18"), 0);
  d.GET_File_NAME_MJ_PIN(18);
  EXPECT_EQ(log.Count("GET_File_NAME_MJ_PIN index 18 outside 0..17"), 1);
}

// One fill provides both the A and the P pictures, while the T captions need a call of their own.
// File numbers are the index plus 1 with two digits, so index 9 gives 10 and index 23 gives 24.
TEST(VeskoData, Animals) {
  LogCapture log;
  Vesko_Data play;
  play.Init_Name_Array_UKIYOE();
  EXPECT_STREQ(play.GET_File_NAME_UKIYOE(0), "C_ANIMAL_A_01.png");
  EXPECT_STREQ(play.GET_File_NAME_UKIYOE(23), "C_ANIMAL_A_24.png");
  EXPECT_STREQ(play.GET_File_NAME_GIRA_ANIMAL(23), "C_ANIMAL_P_24.png");
  EXPECT_STREQ(play.GET_File_NAME_GIRA_ANIMAL(9), "C_ANIMAL_P_10.png");
  // The play layer never fills captions.
  EXPECT_STREQ(play.GET_File_NAME_UKIYOE_TXT(0), "");

  Vesko_Data zukan;
  zukan.Init_Name_Array_UKIYOE();
  zukan.Init_Name_Array_UKIYOE_TXT();
  EXPECT_STREQ(zukan.GET_File_NAME_UKIYOE_TXT(9), "C_ANIMAL_T_10.png");
  EXPECT_STREQ(zukan.GET_File_NAME_UKIYOE_TXT(23), "C_ANIMAL_T_24.png");
}

TEST(VeskoData, SongFilesAndVoices) {
  Vesko_Data d;
  // A single call fills both songs and voices. The two lists differ in length, 17 and 18, so a
  // song's index is no index into the voices.
  d.Init_Name_Array_SONG_ALL(0, 1);
  EXPECT_EQ(d.GET_SONG_NUM(), 17);
  EXPECT_EQ(d.GET_VOICE_NUM(), 18);
  EXPECT_STREQ(d.GET_File_NAME_CD_SONG_MP3(0), "nc65943_short.ogg");
  EXPECT_STREQ(d.GET_File_NAME_CD_SONG_MP3(6), "nc113454_64kbps_2.ogg");
  EXPECT_STREQ(d.GET_File_NAME_CD_SONG_MP3(16), "nc110939_64kbps.ogg");
  EXPECT_STREQ(d.GET_File_NAME_VOICE(0), "are_01");
  EXPECT_STREQ(d.GET_File_NAME_VOICE(6), "mattakumou_03");
  EXPECT_STREQ(d.GET_File_NAME_VOICE(17), "yada_01");

  // Any value other than 0 tried here selects the full version, -1 included. It changes only song
  // 0; songs 1 to 16 keep the same file.
  for (int full : {1, 2, -1}) {
    Vesko_Data f;
    f.Init_Name_Array_SONG_ALL(full, 1);
    EXPECT_STREQ(f.GET_File_NAME_CD_SONG_MP3(0), "nc65943_full.ogg") << full;
    for (int s = 1; s < 17; ++s) EXPECT_STREQ(f.GET_File_NAME_CD_SONG_MP3(s), d.GET_File_NAME_CD_SONG_MP3(s));
  }
}

TEST(VeskoData, OpenCaptionsAreTheSameInEveryLanguage) {
  Vesko_Data ja;
  ja.Init_Name_Array_SONG_ALL(0, 1);
  const std::string first = ja.GET_File_NAME_CD_SONG_EXP(0);
  // The first line of a caption is the title and what follows the line break is the credit. The
  // number in the circle is the index plus 1.
  EXPECT_EQ(first.substr(0, first.find('\n')), "♬① cherry_blossoms");
  const std::string s5 = ja.GET_File_NAME_CD_SONG_EXP(4);
  EXPECT_EQ(s5.substr(0, s5.find('\n')), "♬⑤ こたつとみかんとまるまる仔猫");
  const std::string s17 = ja.GET_File_NAME_CD_SONG_EXP(16);
  EXPECT_EQ(s17.substr(0, s17.find('\n')), "♬⑰ Fight");
  for (int s = 0; s < 17; ++s) {
    const std::string cap = ja.GET_File_NAME_CD_SONG_EXP(s);
    // Without a line break, find() gives npos, and npos + 1 is 0. The credit would then be the
    // whole caption, which starts with the note sign and fails the check below.
    const std::string credit = cap.substr(cap.find('\n') + 1);
    // Songs 2 and 3 credit without the leading blank.
    EXPECT_EQ(credit.rfind((s == 2 || s == 3) ? "by " : " by ", 0), 0u) << s;
  }
  // Compared with the Japanese object row by row, so a title translated in just one language is
  // noticed.
  for (int lang : {2, 3, 4}) {
    Vesko_Data other;
    other.Init_Name_Array_SONG_ALL(0, lang);
    for (int s = 0; s < 17; ++s) EXPECT_STREQ(other.GET_File_NAME_CD_SONG_EXP(s), ja.GET_File_NAME_CD_SONG_EXP(s));
  }
}

// The second argument of the fill is the language and decides the wording: 1 is Japanese, 2
// English, 3 traditional Chinese. The number in the circle is again the index plus 1, so song 4
// shows ⑤, and the hint differs from song to song.
TEST(VeskoData, LockedCaptionsByLanguage) {
  struct Locked {
    int language;
    int song;
    const char* expected;
  };
  const Locked cases[] = {
      {1, 4, "♬⑤ 未解放\n ヒント:ピンズモード"},
      {1, 0, "♬① 未解放\n ヒント:なし"},
      {1, 15, "♬⑯ 未解放\n ヒント:ある条件＋電源OFF演出"},
      {2, 14, "♬⑮ Locked\n Hint:Power OFF event"},
      {2, 8, "♬⑨ Locked\n Hint:Character mode"},
      {2, 13, "♬⑭ Locked\n Hint:None"},
      {3, 10, "♬⑪ 鎖定\n 暗示:索子模式"},
      {3, 16, "♬⑰ 鎖定\n 暗示:關機事件"},
      {4, 5, "♬⑥ 锁定\n 暗示:筒子模式"},
      {4, 12, "♬⑬ 锁定\n 暗示:索子模式"},
      {0, 14, "♬⑮ 锁定\n 暗示:关机事件"},
      {7, 1, "♬② 锁定\n 暗示:无"},
      // Songs 2 and 3 open the hint line with an ideographic space.
      {1, 2, "♬③ 未解放\n\u3000ヒント:なし"},
      {2, 3, "♬④ Locked\n\u3000Hint:None"},
      {3, 2, "♬③ 鎖定\n\u3000暗示:無"},
      {4, 3, "♬④ 锁定\n\u3000暗示:无"},
  };
  for (const Locked& c : cases) {
    // A new object for each row, so that it holds the captions of one language only.
    Vesko_Data d;
    d.Init_Name_Array_SONG_ALL(0, c.language);
    EXPECT_STREQ(d.GET_File_NAME_CD_SONG_CLOSE(c.song), c.expected) << c.language << " " << c.song;
  }
  // Only 3 is traditional; 0, 4, 7 all give the simplified captions.
  Vesko_Data cn4, cn0, cn7;
  cn4.Init_Name_Array_SONG_ALL(0, 4);
  cn0.Init_Name_Array_SONG_ALL(0, 0);
  cn7.Init_Name_Array_SONG_ALL(0, 7);
  // The table above tries 0 and 7 on one song each. This covers all 17.
  for (int s = 0; s < 17; ++s) {
    EXPECT_STREQ(cn0.GET_File_NAME_CD_SONG_CLOSE(s), cn4.GET_File_NAME_CD_SONG_CLOSE(s));
    EXPECT_STREQ(cn7.GET_File_NAME_CD_SONG_CLOSE(s), cn4.GET_File_NAME_CD_SONG_CLOSE(s));
  }
}

// The second object is filled with the full version after the first took the short one. If the two
// shared their tables, the first would now have another file at index 0 or more than 17 songs.
TEST(VeskoData, CataloguesAreIndependent) {
  Vesko_Data play;
  play.Init_Name_Array_SONG_ALL(0, 1);
  Vesko_Data zukan;
  zukan.Init_Name_Array_UKIYOE();
  zukan.Init_Name_Array_UKIYOE_TXT();
  zukan.Init_Name_Array_SONG_ALL(1, 1);
  EXPECT_STREQ(play.GET_File_NAME_CD_SONG_MP3(0), "nc65943_short.ogg");
  EXPECT_EQ(play.GET_SONG_NUM(), 17);
  EXPECT_STREQ(zukan.GET_File_NAME_CD_SONG_MP3(0), "nc65943_full.ogg");
}

TEST(VeskoData, HallNames) {
  Vesko_Data d;
  // Unlike the tile fill, this one may be repeated: three calls still leave 59 rows and not 177.
  for (int i = 0; i < 3; ++i) d.Init_Name_Array_VENRO_SHOP();
  ASSERT_EQ(d.GET_VENRO_NUM(), 59);

  // Row indices grouped by how the name ends. The four sets do not overlap and hold 27 rows; the
  // other 32 must start with "パーラー ". A hall inserted in the middle shifts the rows after it and
  // breaks these sets.
  const std::set<int> kaikan = {0, 3, 5, 24, 41, 42, 54, 55};
  const std::set<int> center = {17, 18, 19, 20, 21, 22, 23, 25};
  const std::set<int> palace = {34, 35, 36, 37, 39, 40};
  const std::set<int> kan = {9, 13, 29, 38, 56};
  auto endsWith = [](const std::string& s, const std::string& tail) {
    // The size is compared first because the subtraction is unsigned and would wrap for a name
    // shorter than the tail. A name made up of the tail alone does not count.
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  std::set<std::string> distinct;
  for (int i = 0; i < 59; ++i) {
    const std::string n = d.GET_VENRO_SHOP_NAME(i);
    distinct.insert(n);
    if (kaikan.count(i)) {
      EXPECT_TRUE(endsWith(n, "会館") && n.find(' ') == std::string::npos) << i << " " << n;
    } else if (center.count(i)) {
      EXPECT_TRUE(endsWith(n, " センター")) << i << " " << n;
    } else if (palace.count(i)) {
      EXPECT_TRUE(endsWith(n, " パレス")) << i << " " << n;
    } else if (kan.count(i)) {
      // "会館" also ends in "館", so the longer ending has to be ruled out for this group.
      EXPECT_TRUE(endsWith(n, "館") && !endsWith(n, "会館") && n.find(' ') == std::string::npos) << i << " " << n;
    } else {
      EXPECT_EQ(n.rfind("パーラー ", 0), 0u) << i << " " << n;
    }
  }
  EXPECT_STREQ(d.GET_VENRO_SHOP_NAME(28), d.GET_VENRO_SHOP_NAME(33));
  // Rows 28 and 33 share a name, so 59 rows give 58 different ones. Any other repetition would
  // lower the count.
  EXPECT_EQ(distinct.size(), 58u);
}

TEST(VeskoData, HostileIndicesGiveTheFirstRowAndLog) {
  LogCapture log;
  Vesko_Data d;
  d.Init_Name_Array_MJ();
  d.Init_Name_Array_UKIYOE();
  d.Init_Name_Array_UKIYOE_TXT();
  d.Init_Name_Array_SONG_ALL(0, 2);
  d.Init_Name_Array_VENRO_SHOP();
  // Most rows use the first index past the end, which is the table's length: 9 pins, 7 ji, 24
  // animals, 17 songs, 18 voices, 59 halls. The others try negative and extreme values. The
  // expected text is row 0 each time.
  const Case cases[] = {
      {"pin", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_PIN(i); }, 9, "pz1.png"},
      {"man", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_MAN(i); }, -1, "wz1.png"},
      {"sou", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_SOU(i); }, INT_MAX, "sz1.png"},
      {"ji", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_JI(i); }, 7, "kz1.png"},
      {"g ji", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_MJ_G_JI(i); }, INT_MIN, "gira_kz1.png"},
      {"animal", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_UKIYOE(i); }, 24, "C_ANIMAL_A_01.png"},
      {"gira", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_GIRA_ANIMAL(i); }, -24, "C_ANIMAL_P_01.png"},
      {"txt", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_UKIYOE_TXT(i); }, 99, "C_ANIMAL_T_01.png"},
      {"song", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_CD_SONG_MP3(i); }, 17, "nc65943_short.ogg"},
      {"voice", [](const Vesko_Data& v, int i) { return v.GET_File_NAME_VOICE(i); }, 18, "are_01"},
      {"hall", [](const Vesko_Data& v, int i) { return v.GET_VENRO_SHOP_NAME(i); }, 59, "ミカド会館"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.get(d, c.index), c.expected) << c.what;
  // The right-hand look-ups use index 0, which is valid and logs nothing.
  EXPECT_STREQ(d.GET_File_NAME_CD_SONG_EXP(-5), d.GET_File_NAME_CD_SONG_EXP(0));
  EXPECT_STREQ(d.GET_File_NAME_CD_SONG_CLOSE(1000), d.GET_File_NAME_CD_SONG_CLOSE(0));
  // Each bad look-up logs exactly once: 11 from the table and 2 from the captions make 13.
  EXPECT_EQ(log.Count("outside"), static_cast<int>(std::size(cases)) + 2);
}

}  // namespace

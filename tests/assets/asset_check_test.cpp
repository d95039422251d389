// The game's asset names against the asset lists and the generated files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "asset_scan.h"

namespace {

using assetcheck::AssetCatalogue;
using assetcheck::AssetUse;
using assetcheck::CheckUses;
using assetcheck::ScanSource;

// The lists and the scanned code come from the source tree, the generated files from the build
// tree, so the asset root has to be built before the GameAssets tests run.
const std::string kSource = PLIMVORA_SOURCE_DIR;
const std::string kAssetRoot = std::string(PLIMVORA_BINARY_DIR) + "/assets";

// Files the game writes itself at run time, in the writable folder rather than the asset root.
const std::set<std::string> kWrittenAtRunTime = {"screenshot.png"};

// Uses EXPECT because ASSERT cannot return from a function that has a result. After a malformed
// row the test is marked failed, but the caller still gets the rows read before it.
AssetCatalogue RealCatalogue() {
  AssetCatalogue cat;
  std::string error;
  EXPECT_TRUE(cat.AddManifest(assetcheck::ReadFile(kSource + "/assets/manifest.tsv"), &error)) << error;
  std::string sounds = kSource + "/assets/sounds.tsv";
  // Without this file haveSounds stays false, and CheckUses passes over sound names instead of
  // reporting each one as unlisted.
  if (std::filesystem::exists(sounds)) cat.AddSounds(assetcheck::ReadFile(sounds));
  return cat;
}

// Joins the uses with commas and marks the effects, so one string comparison covers number, order
// and kind: a lone effect gives "button26(effect)", no uses give "".
std::string Names(const std::vector<AssetUse>& uses) {
  std::string out;
  for (const AssetUse& u : uses) out += (out.empty() ? "" : ",") + u.name + (u.effect ? "(effect)" : "");
  return out;
}

TEST(AssetScanner, FindsAssetLiteralsAndEffectNames) {
  struct Case {
    const char* source;
    const char* expected;
  };
  // The last rows hold the traps. An escaped quote must not end a literal, a bare ".png" is no
  // file name, the '"' character must not open a string, and "playSe" inside a literal is not a
  // call.
  const Case cases[] = {
      {R"(auto s = Sprite::create("pz1.png");)", "pz1.png"},
      {R"(snprintf(buf, n, "DOT_STORY%d_TXT_01.png", lang);)", "DOT_STORY%d_TXT_01.png"},
      {R"(music->play("nc45860.ogg", true); label("fonts/7barPBd.TTF");)", "nc45860.ogg,fonts/7barPBd.TTF"},
      {R"(AudioManager::getInstance()->playSe("button26", false, v);)", "button26(effect)"},
      {R"(mgr->playSe( "tv_off", false, 1.0f);)", "tv_off(effect)"},
      {R"(mgr->playSe("jingle.wav", false, 1.0f);)", "jingle.wav"},
      {R"(// Sprite::create("commented.png");
          /* "block.png" */ int x = 0;)",
       ""},
      {R"(Log("opening \"x.png\" failed"); Log("png"); Log(".png");)", ""},
      {R"(char q = '"'; auto s = Sprite::create("after_quote.png");)", "after_quote.png"},
      {R"(Log("playSe"); other("button35");)", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(ScanSource(c.source, "f.cpp")), c.expected) << c.source;
  }
}

TEST(AssetScanner, ReportsTheLineOfEachUse) {
  std::vector<AssetUse> uses = ScanSource("int a;\n\n  load(\"a.png\");\n/*\n*/ load(\"b.png\");\n", "x.cpp");
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0].where, "x.cpp:3");
  EXPECT_EQ(uses[1].where, "x.cpp:5");
}

class AssetCheckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("asset_check_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    // pz3.png is left out although the row below promises pz1 to pz3, which gives the tests a
    // listed file that does not exist. One byte is enough, since CheckUses looks at existence and
    // not at content.
    for (const char* f : {"pz1.png", "pz2.png", "kz1.png", "button26.wav"}) std::ofstream(root_ / f) << "x";
    std::string error;
    ASSERT_TRUE(
        cat_.AddManifest("# comment\npz%d.png\tpicture\t1-3\t48x72\ttile\tsuit=pin\t-\n"
                         "kz1.png\tpicture\t-\t48x72\ttile\tsuit=wind\t-\n",
                         &error))
        << error;
    cat_.AddSounds("button26.wav\teffect\tbeep\n");
  }
  // Tests run by one process share the folder name, so whatever stayed behind here would be seen
  // by the next test.
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::vector<std::string> Check(std::vector<AssetUse> uses) { return CheckUses(uses, cat_, root_.string()); }

  std::filesystem::path root_;
  AssetCatalogue cat_;
};

TEST_F(AssetCheckFixture, NamesEveryMissingRowOrFile) {
  struct Case {
    // A use written with two values is a plain file name, because effect defaults to false; a
    // third value of true marks an effect.
    AssetUse use;
    std::vector<std::string> problems;
  };
  // An effect is looked up with its extension, so "button26" finds button26.wav. A name without a
  // row is not looked for on disk: kz9.png has neither row nor file and still gives one problem,
  // not two.
  const Case cases[] = {
      {{"kz1.png", "a.cpp:1"}, {}},
      {{"button26", "a.cpp:2", true}, {}},
      {{"kz9.png", "a.cpp:3"}, {"a.cpp:3: \"kz9.png\" has no row in the asset lists"}},
      {{"pz3.png", "a.cpp:4"}, {"a.cpp:4: \"pz3.png\" was not generated"}},
      // A pattern is checked over every value its row gives.
      {{"pz%d.png", "a.cpp:5"}, {"a.cpp:5: \"pz3.png\" was not generated"}},
      {{"wz%d.png", "a.cpp:6"}, {"a.cpp:6: pattern \"wz%d.png\" has no row in the asset lists"}},
      {{"cursor8", "a.cpp:7", true}, {"a.cpp:7: \"cursor8.wav\" has no row in the asset lists"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check({c.use}), c.problems) << c.use.name;
  }
}

TEST_F(AssetCheckFixture, SoundsAreNotJudgedWithoutTheSoundList) {
  // cat_ already holds a sound list, so this test needs a catalogue of its own on which AddSounds
  // is not called.
  AssetCatalogue pictures;
  std::string error;
  ASSERT_TRUE(pictures.AddManifest("kz1.png\tpicture\t-\t48x72\ttile\t-\t-\n", &error));
  // "cursor8" counts as a sound although it has no extension here, because .wav is added before
  // the kind is decided. That leaves x.png as the one problem.
  std::vector<AssetUse> uses = {{"nc45860.ogg", "a.cpp:1"}, {"cursor8", "a.cpp:2", true}, {"x.png", "a.cpp:3"}};
  EXPECT_EQ(CheckUses(uses, pictures, root_.string()),
            std::vector<std::string>{"a.cpp:3: \"x.png\" has no row in the asset lists"});
}

TEST(AssetManifest, RejectsMalformedRows) {
  // The first row has four columns but the range "9" has no dash; the second has too few columns.
  // Both messages must name the line.
  const char* rows[] = {
      "pz%d.png\tpicture\t9\t48x72\n",
      "only\ttwo\n",
  };
  for (const char* row : rows) {
    AssetCatalogue cat;
    std::string error;
    EXPECT_FALSE(cat.AddManifest(row, &error)) << row;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

TEST(GameAssets, EveryNameTheCodeUsesHasARowAndAFile) {
  AssetCatalogue cat = RealCatalogue();
  // A missing sound list prints a notice and does not fail the test.
  if (!cat.haveSounds) std::printf("no assets/sounds.tsv yet: music and effect names are not checked\n");
  std::vector<AssetUse> uses;
  for (AssetUse& u : assetcheck::ScanTree(kSource + "/src")) {
    // These names have no generated file, so CheckUses would report them. The match is on the
    // exact literal.
    if (!kWrittenAtRunTime.count(u.name)) uses.push_back(u);
  }
  std::vector<std::string> problems = CheckUses(uses, cat, kAssetRoot);
  // All problems go into one message, so a single run shows every name to correct.
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

TEST(GameAssets, EveryPictureWasGeneratedAtItsDesignSize) {
  AssetCatalogue cat = RealCatalogue();
  // An empty or cut-off catalogue would let the loop below pass with little or nothing checked.
  ASSERT_GT(cat.sizes.size(), 500u);
  std::string problems;
  for (const auto& [file, size] : cat.sizes) {
    int w = 0, h = 0;
    // The size is compared as text: 48 and 72 read from the file become "48x72", which must equal
    // the manifest column character for character.
    if (!assetcheck::PngSize(kAssetRoot + "/" + file, &w, &h)) {
      problems += file + ": missing or not a PNG\n";
    } else if (std::to_string(w) + "x" + std::to_string(h) != size) {
      problems += file + ": " + std::to_string(w) + "x" + std::to_string(h) + ", manifest says " + size + "\n";
    }
  }
  EXPECT_EQ(problems, "");
  // Sizes are recorded for picture rows alone, so the loop above does not reach the fonts. They
  // are checked by their length in bytes.
  for (const char* font : {"fonts/7barPBd.TTF", "fonts/Let_s_go_Digital_Regular.ttf"}) {
    EXPECT_GT(std::filesystem::file_size(kAssetRoot + "/" + font), 1000u) << font;
  }
}

// Layout and physics derive from these sizes; a change breaks the game, not just its looks.
TEST(GameAssets, SizesTheLayoutDependsOn) {
  AssetCatalogue cat = RealCatalogue();
  // These are compared with the manifest's sizes, not with pixels; the test before this one ties
  // the manifest to the files. A new design size therefore has to be changed here too. The card
  // height follows from its width: 640 x 0.8 = 512.
  const std::pair<const char*, const char*> fixed[] = {
      {"MJ_REEL_GYA.png", "100x1900"},
      {"MJ_REEL_JUN.png", "100x1900"},
      {"pz1.png", "48x72"},
      {"gira_sg3.png", "48x72"},
      {"RAZOV_BALL.png", "130x130"},
      {"RAZOV_BALL_GOLD.png", "130x130"},
      {"C_ANIMAL_P_24.png", "640x640"},
      {"CAPSULE_CLOSE_RED.png", "200x200"},
      // The gallery lays a card out 0.8 of its width high; the seal stands in its place.
      {"C_ANIMAL_A_01.png", "640x512"},
      {"MAHOUJIN_FUIN_TXT.png", "640x512"},
      {"CAPSULE_O_TOP.png", "640x640"},
      {"START_PANEL_NO_PIC.png", "640x768"},
      {"MESSAGE_FRAME2.png", "750x160"},
      {"MJ_BG_INAZUMA_FADE_BLUE_2.png", "640x1136"},
      {"HANDLE_NEW_PAI.png", "300x300"},
      {"LAMP_IMG_RIDER_OFF.png", "200x200"},
      {"LAMP_R_P_OFF.png", "300x300"},
      {"BASE_UI_PNL_BTM_GOLD2.png", "600x304"},
      {"FOOTER_RAZOV9.png", "640x116"},
      {"NEO_SIX_LAMP_7.png", "640x140"},
      {"NEW_TOP_BASE_RED.png", "640x120"},
      {"METAL_HOME_BTN.png", "140x140"},
      {"BASE_SLUMP_GRAPH_RED.png", "640x420"},
      {"HORO_GRAPH.png", "640x745"},
      {"DOLLBOX_GREEN2.png", "640x230"},
      {"DOT_STORY4_TXT_05_1.png", "640x520"},
      {"EXIT_BTN_GO_TOP_4.png", "480x120"},
      {"EXIT_BTN_CLOZE_1.png", "340x120"},
      {"REVIEW_BTN_YES_3.png", "285x105"},
      {"SANKAKU_CLOSE_04.png", "140x124"},
      {"SANKAKU_FF_2.png", "230x124"},
      {"ST_PANEL_SHORT_MODE_ARW_01_LOCK.png", "540x90"},
      {"ST_PANEL_TOJIRU_02.png", "320x90"},
      {"ST_PNL_PI_SPE1_OPEN_03.png", "530x110"},
      {"ANA_METAL_BTN_EXIT.png", "200x200"},
      {"START_BTN_PUSH.png", "300x100"},
      {"TTL_MJ_RIG_PIKA_04.png", "640x370"},
      {"KAN_COFFEE_OPEN_NEO.png", "216x280"},
      {"CD_IMAGE_2_600x600.png", "600x600"},
      {"BNR_TOP_BASE_STAR.png", "640x104"},
      {"BIG_QUORVANE_ICON.png", "300x256"},
      {"SENKOU_LIGHT_GREEN.png", "800x800"},
      {"EFF_SUNAARASHI_02.png", "240x320"},
      {"Black_BG.png", "480x720"},
      {"TOUMEI_100.png", "100x100"},
      {"OPPY_150x150.png", "150x150"},
  };
  for (const auto& [file, size] : fixed) {
    auto it = cat.sizes.find(file);
    // Has to be fatal, since the next line reads through the iterator. A wrong size lets the loop
    // go on to the next file.
    ASSERT_NE(it, cat.sizes.end()) << file;
    EXPECT_EQ(it->second, size) << file;
  }
}

}  // namespace

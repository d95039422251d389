// The game binary run on an asset folder that lacks one picture: the freeze and the title's opening
// wait on their pictures' timelines, so each picture they wait on is taken away in turn. The
// presentation goes on as if it had been shown, and the miss is logged once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

enum class Scene { kFreeze, kTitle };

struct MissingPicture {
  const char* file;
  Scene scene;
};

void PrintTo(const MissingPicture& c, std::ostream* os) { *os << c.file; }

// A copy of the generated assets without one file; hard links keep it cheap.
void CopyAssetsWithout(const fs::path& to, const std::string& missing) {
  const fs::path from = fs::path(PLIMVORA_BINARY_DIR) / "assets";
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
    const fs::path rel = fs::relative(e.path(), from);
    if (rel == missing) continue;
    if (e.is_directory()) {
      fs::create_directories(to / rel);
      continue;
    }
    std::error_code ec;
    fs::create_hard_link(e.path(), to / rel, ec);
    if (ec) fs::copy_file(e.path(), to / rel);
  }
}

class MissingPictureTest : public ::testing::TestWithParam<MissingPicture> {
 protected:
  void SetUp() override {
    std::string name = GetParam().file;
    for (char& c : name)
      if (c == '.') c = '_';
    dir_ = fs::temp_directory_path() / ("plimvora_missing_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    CopyAssetsWithout(dir_ / "assets", GetParam().file);
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::vector<std::string>& args, const std::string& script) {
    const fs::path scriptFile = dir_ / "input.script", logFile = dir_ / "run.log";
    std::ofstream(scriptFile) << script;
    std::ostringstream cmd;
    cmd << game_process::GameBinary() << " --headless --lang 2 --seed 1 --assets " << (dir_ / "assets").string()
        << " --data-dir " << (dir_ / "data").string() << " --script " << scriptFile.string() << " --log "
        << logFile.string();
    for (const std::string& a : args) cmd << " '" << a << "'";
    cmd << " >/dev/null 2>&1";
    const int raw = std::system(cmd.str().c_str());
    lines_ = game_process::ReadLogLines(logFile.string());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  int Lines(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines_) n += l == line;
    return n;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& l : lines_) n += l.find(text) != std::string::npos;
    return n;
  }

  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_P(MissingPictureTest, ThePresentationGoesOnWithoutIt) {
  const MissingPicture c = GetParam();
  if (c.scene == Scene::kFreeze) {
    // A new entertainment game's first bonus turns into the freeze; with seed 1 in English its
    // phrases are the three of the third set. Full auto on, and a tap on the reels every second
    // for the freeze's two touch waits.
    ASSERT_EQ(Run({"--mode", "0", "--seconds", "300", "--end-at-log", "BONUS_MAIN_END()"},
                  "t=1 tap 320 252\nevery=1 tap 320 700\n"),
              0);
    EXPECT_EQ(Lines("VeskoPlay::FREEZE_ENSHUTSU_START()"), 1);
    EXPECT_EQ(Lines("VeskoPlay::YAMI_KIRISAKU_DOOON()"), 1) << "the darkness is never cut";
    EXPECT_EQ(Lines("VeskoPlay::MOVE_FREEZE_PI_HANDLE_IN()"), 1) << "the tile never goes home";
    EXPECT_EQ(Lines("VeskoPlay::DEL_FREEZE_PI_HANDLE_IN()"), 1) << "the freeze never ends";
    EXPECT_EQ(Count("Application: ending at"), 1) << "no bonus end within 300 s";
  } else {
    // The menu's records button, the back key, then START.
    ASSERT_EQ(Run({"--seconds", "14"}, "t=8 tap 580 251\nt=10 back\nt=12 tap 480 418\n"), 0);
    EXPECT_EQ(Count("Vesko_Top::PushUP_6_BTN(5)"), 1) << "the menu takes no touch";
    EXPECT_EQ(Count("Vesko_Top::DSP_START_WINDOW()"), 1) << "START takes no touch";
  }
  // The run did ask for the picture, and logged its miss once however often it asked.
  EXPECT_EQ(Count(std::string("TextureCache: missing image ") + c.file), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MissingPictureTest,
    ::testing::Values(
        // The error screen, the noise layers, the black-outs and the lightning of the onset.
        MissingPicture{"DOT_DEDAMA_ERROR_BG.png", Scene::kFreeze},
        MissingPicture{"DOT_DEDAMA_ERROR_TXT2.png", Scene::kFreeze},
        MissingPicture{"EFF_SUNAARASHI_01.png", Scene::kFreeze},
        MissingPicture{"EFF_SUNAARASHI_02.png", Scene::kFreeze},
        MissingPicture{"EFF_SUNAARASHI_03.png", Scene::kFreeze},
        MissingPicture{"EFF_SUNAARASHI_04.png", Scene::kFreeze}, MissingPicture{"Black_BG.png", Scene::kFreeze},
        MissingPicture{"INAZUMA_Y_and_W_01.png", Scene::kFreeze},
        // The phrases (the next-to-last arms the cut), the tile's lights, and the tile with its face,
        // which the cut and the flight home move.
        MissingPicture{"FREEZE_ENG_3_1.png", Scene::kFreeze}, MissingPicture{"FREEZE_ENG_3_2.png", Scene::kFreeze},
        MissingPicture{"FREEZE_ENG_3_3.png", Scene::kFreeze}, MissingPicture{"SENKOU_LIGHT_1.png", Scene::kFreeze},
        MissingPicture{"SENKOU_LIGHT_2.png", Scene::kFreeze}, MissingPicture{"HANDLE_NEW_PAI.png", Scene::kFreeze},
        // The title's woman, whose timeline brings the menu and START, and the opening's lights and logo.
        MissingPicture{"js_f113_MJ.png", Scene::kTitle}, MissingPicture{"js_f113_MJ_PIKA.png", Scene::kTitle},
        MissingPicture{"SENKOU_LIGHT_2.png", Scene::kTitle}, MissingPicture{"TTL_MJ_CTR_NML_01.png", Scene::kTitle}),
    [](const ::testing::TestParamInfo<MissingPicture>& i) {
      std::string name = std::string(i.param.scene == Scene::kFreeze ? "Freeze_" : "Title_") + i.param.file;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace

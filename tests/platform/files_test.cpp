/*
 * Checks that file names resolve to files below an asset root or a writable folder and nowhere
 * else, that removal is limited to the writable folder, and that refusals reach the log. The
 * fixture builds a small tree in a scratch folder, points a FileUtils object at the two roots and
 * quiets the log until the test ends. The last test works without the fixture: it changes
 * environment variables of the whole process to see which default folder results, then puts them
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/scratch_dir.h"

namespace {

// An asset root and a writable folder side by side, with a file outside both.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Folders come before files, since an ofstream does not create missing folders and Touch would
    // fail without a word.
    std::filesystem::create_directories(scratch.file("assets/se"));
    std::filesystem::create_directories(scratch.file("data"));
    std::filesystem::create_directories(scratch.file("assets-old"));
    Touch("assets/se/butotn6.wav");
    Touch("assets/both.png");
    // The same name in both roots serves two tests: lookup must pick the asset copy, and removing
    // the data copy must leave the asset copy alone.
    Touch("data/both.png");
    Touch("data/screenshot.png");
    Touch("outside.txt");
    Touch("assets-old/a.png");
    files.setAssetRoot(scratch.file("assets"));
    files.setWritablePath(scratch.file("data"));
    pv::SetLogQuiet(true);
  }
  void TearDown() override { pv::SetLogQuiet(false); }
  void Touch(const std::string& name) { std::ofstream(scratch.file(name)) << name; }

  ScratchDir scratch;
  pv::FileUtils files;
};

}  // namespace

TEST_F(FilesTest, NamesResolveInsideTheTwoRootsOnly) {
  // SetUp passes the roots without a trailing slash, so these paths also show that exactly one
  // separator is put in.
  const std::string assets = scratch.file("assets/");
  const std::string data = scratch.file("data/");
  const struct {
    std::string name;
    std::string expected;  // empty: refused or missing
  } cases[] = {
      {"se/butotn6.wav", assets + "se/butotn6.wav"},
      {"both.png", assets + "both.png"},  // the asset root comes first
      {"screenshot.png", data + "screenshot.png"},
      {data + "screenshot.png", data + "screenshot.png"},
      {assets + "se/butotn6.wav", assets + "se/butotn6.wav"},
      {"se/missing.wav", ""},
      {"se", ""},  // a folder is not a file
      {"", ""},
      {"../outside.txt", ""},
      {"se/../../outside.txt", ""},
      {assets + "../outside.txt", ""},
      {scratch.file("outside.txt"), ""},
      {scratch.file("assets-old/a.png"), ""},  // shares the root's prefix, not the root
      {"/etc/passwd", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
    EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
  }
}

TEST_F(FilesTest, RemoveWorksInTheWritableFolderOnly) {
  const struct {
    std::string name;
    bool removed;
    std::string survivor;  // a file that must still exist afterwards
  } cases[] = {
      {"screenshot.png", true, ""},
      {"screenshot.png", false, ""},  // already gone
      {scratch.file("data/both.png"), true, "assets/both.png"},
      {scratch.file("assets/se/butotn6.wav"), false, "assets/se/butotn6.wav"},
      {"../outside.txt", false, "outside.txt"},
      {scratch.file("outside.txt"), false, "outside.txt"},
  };
  // The rows depend on their order: the first deletes screenshot.png, and the second needs it
  // gone.
  for (const auto& c : cases) {
    EXPECT_EQ(files.removeFile(c.name), c.removed) << c.name;
    if (!c.survivor.empty()) {
      EXPECT_TRUE(std::filesystem::exists(scratch.file(c.survivor))) << c.name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.file("data/screenshot.png")));
}

TEST_F(FilesTest, RefusalIsLogged) {
  std::vector<std::string> lines;
  // The sink still gets its lines although the fixture has made the log quiet.
  pv::SetLogSink([&lines](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(files.fullPathForFilename("../outside.txt"), "");
  EXPECT_FALSE(files.removeFile(scratch.file("outside.txt")));
  // The sink refers to the local vector, so it comes off before the ASSERT, which leaves the test
  // at once when it fails.
  pv::SetLogSink({});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("refused"), std::string::npos);
  EXPECT_NE(lines[1].find("refused"), std::string::npos);
}

TEST(FileUtils, DefaultFoldersFollowTheEnvironmentAndFlags) {
  // Copied into strings because setenv may invalidate the pointers getenv returned.
  std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const struct {
    const char* xdg;  // null: unset
    const char* home;
    std::string expected;
  } cases[] = {
      {"/x/share", "/home/p", "/x/share/plimvora"},
      {"/x/share/", "/home/p", "/x/share/plimvora"},
      {nullptr, "/home/p", "/home/p/.local/share/plimvora"},
      {"", "/home/p", "/home/p/.local/share/plimvora"},
      {"relative/share", "/home/p", "/home/p/.local/share/plimvora"},  // relative values are ignored
  };
  for (const auto& c : cases) {
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", c.home, 1);
    EXPECT_EQ(pv::FileUtils::defaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  // A variable that was set but empty comes back unset; the table shows that both give the same
  // folder.
  if (oldXdg.empty()) {
    unsetenv("XDG_DATA_HOME");
  } else {
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  }
  setenv("HOME", oldHome.c_str(), 1);

  EXPECT_EQ(pv::FileUtils::chooseAssetRoot("/opt/assets"), "/opt/assets/");
  EXPECT_EQ(pv::FileUtils::chooseAssetRoot(""), pv::FileUtils::executableDir() + "assets/");
}

/*
 * Calls NetLauncher's static methods against four Java sides: no VM, a VM without the activity
 * class, one whose class lacks the wanted method, and the full desktop activity. Failures show as
 * an answer of 0 and as log lines, which the fixture's sink collects. The VM is process-wide, so a
 * test that needs one installs it and TearDown removes it, which lets the next test start without
 * any.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/net_launcher.h"
#include "platform/desktop_activity.h"
#include "platform/java_vm.h"
#include "platform/log.h"

namespace {

class NetLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetLogSink([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    pv::SetLogSink({});
    pv::JavaVM::setInstance(nullptr);
  }
  // Index of the first log line containing text, or -1.
  int LineWith(const std::string& text) const {
    for (size_t i = 0; i < log_.size(); ++i)
      if (log_[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  std::shared_ptr<pv::JavaVM> InstallVm() {
    auto vm = std::make_shared<pv::JavaVM>();
    pv::JavaVM::setInstance(vm);
    return vm;
  }

  std::vector<std::string> log_;
};

TEST_F(NetLauncherTest, WithoutJavaSideIntCallsAnswerZero) {
  EXPECT_EQ(NetLauncher::get_Language_type_Android(), 0);
  EXPECT_EQ(NetLauncher::VibrateABLE(), 0);
  NetLauncher::launchUrl("https://example.org/");  // skipped, no crash
  EXPECT_GE(LineWith("NetLauncherJni::get_Language_type_AndroidJNI()  EROOR!========="), 0);
  EXPECT_GE(LineWith("NetLauncherJni::VibrateABLEJNI()  EROOR!========="), 0);
}

TEST_F(NetLauncherTest, MissingMethodReturnsZeroAndLeavesNoReference) {
  auto vm = InstallVm();
  // A Java side that spells the method with a final E.
  vm->defineClass(kAppActivityClassPath).addStaticMethod("VibrateABLE", "()I", [](const auto&) { return 1; });
  EXPECT_EQ(NetLauncher::VibrateABLE(), 0);
  int lookup = LineWith("Failed to find static method id of VibrateABL");
  int error = LineWith("NetLauncherJni::VibrateABLEJNI()  EROOR!=========");
  // The failed lookup must be logged before the caller's own message. As lookup is not -1 here,
  // error > lookup also proves that the second line exists.
  ASSERT_GE(lookup, 0);
  EXPECT_GT(error, lookup);
  // The class was found before the method lookup failed, so its local reference has to be released
  // on this path too.
  EXPECT_EQ(vm->liveLocalRefs(), 0);
  pv::JNIEnv* env = acquireJniEnv();
  ASSERT_NE(env, nullptr);
  // A failed JNI method lookup leaves an exception pending, and most JNI calls are not allowed
  // until it is cleared.
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(NetLauncherTest, MissingClassIsLoggedAndSkipped) {
  auto vm = InstallVm();
  EXPECT_EQ(NetLauncher::get_Language_type_Android(), 0);
  EXPECT_GE(LineWith(std::string("Failed to find class of ") + kAppActivityClassPath), 0);
  EXPECT_EQ(vm->liveLocalRefs(), 0);
}

TEST_F(NetLauncherTest, DesktopActivityAnswersEveryMethodWithoutLeakingReferences) {
  auto vm = InstallVm();
  std::vector<std::function<void()>> posted;
  std::vector<int> results;
  pv::DesktopActivity::Options options;
  options.headless = true;
  options.languageOverride = 3;
  // Queues the work instead of running it, so the test decides when the main thread's turn comes.
  options.postToMainThread = [&](std::function<void()> f) { posted.push_back(std::move(f)); };
  options.shareResult = [&](int r) { results.push_back(r); };
  auto activity = pv::DesktopActivity::install(*vm, options);

  // 3 can't be mistaken for the 0 that a failed call returns.
  EXPECT_EQ(NetLauncher::get_Language_type_Android(), 3);
  EXPECT_EQ(NetLauncher::VibrateABLE(), 0);
  NetLauncher::VibrateGO();
  NetLauncher::launchUrl("https://example.org/app");
  // The line break and the non-ASCII characters would show any damage done on the way through the
  // Java side.
  const std::string text = "一行目\n二行目 #plimvora";
  NetLauncher::tweetUrlPic(text, "/tmp/screenshot.png");

  EXPECT_EQ(vm->liveLocalRefs(), 0);
  EXPECT_EQ(activity->vibrations(), 1);
  ASSERT_EQ(activity->openedUrls().size(), 1u);
  ASSERT_EQ(activity->shares().size(), 1u);
  EXPECT_EQ(activity->shares()[0].text, text);  // the text comes before the path, unchanged
  EXPECT_EQ(activity->shares()[0].picturePath, "/tmp/screenshot.png");
  EXPECT_GE(LineWith("NetLauncher::tweetUrlPic()[/tmp/screenshot.png]"), 0);
  // The share answer reaches the game only through the main-thread queue.
  EXPECT_TRUE(results.empty());
  for (auto& f : posted) f();
  // One share gives one answer, and it arrives when the test runs the queue by hand.
  EXPECT_EQ(results, std::vector<int>{-1});
}

}  // namespace

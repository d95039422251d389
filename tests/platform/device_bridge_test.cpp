/*
 * Drives the pretend Java side the way native game code does: find a class, find a static method
 * by name and signature, call it with string references, then release them. BridgeTest builds a
 * new VM and a headless activity for each test and collects log lines, posted tasks and share
 * answers in its own vectors. Posted tasks wait in the queue until a test calls runQueue, which
 * makes the moment of an answer visible. The plain tests at the end cover language choice and log
 * formatting, and they change process-wide state such as environment variables and the log sink,
 * which they put back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

#include "platform/android_log.h"
#include "platform/desktop_activity.h"
#include "platform/java_vm.h"
#include "platform/log.h"
#include "platform/scratch_dir.h"

namespace {

// A VM with the desktop activity, a main-thread queue the test drains by hand, and the share answers seen.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::SetLogQuiet(true);
    pv::SetLogSink([this](const std::string& l) { log.push_back(l); });
    vm = std::make_shared<pv::JavaVM>();
    install(true, 0);
    ASSERT_EQ(vm->GetEnv(&env, pv::kJniVersion1_4), pv::kJniOk);
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be dropped before the fixture is
    // destroyed.
    pv::SetLogSink({});
    pv::SetLogQuiet(false);
  }
  // Replaces the current activity, so a test can call it again with other options. The callbacks
  // append to the fixture's vectors and run nothing themselves.
  void install(bool headless, int lang, std::string opener = "xdg-open") {
    pv::DesktopActivity::Options o;
    o.headless = headless;
    o.languageOverride = lang;
    o.postToMainThread = [this](std::function<void()> f) { queue.push_back(std::move(f)); };
    o.shareResult = [this](int r) { answers.push_back(r); };
    o.urlOpener = std::move(opener);
    activity = pv::DesktopActivity::install(*vm, o);
  }
  void runQueue() {
    // The tasks are moved out first, because one that posts another would otherwise grow the
    // vector being walked. Anything posted meanwhile waits for the next runQueue.
    auto q = std::move(queue);
    queue.clear();
    for (auto& f : q) f();
  }

  // Looks a method up, calls it with string arguments and releases every reference, as the game's bridge does.
  int callActivity(const char* name, const char* signature, std::vector<std::string> texts = {}) {
    jclassRef = env->FindClass(pv::DesktopActivity::kClassPath);
    if (!jclassRef) {
      // A failed lookup leaves an exception pending; it is cleared so that it does not leak into
      // the next call.
      env->ExceptionClear();
      return 0;
    }
    pv::jmethodID m = env->GetStaticMethodID(jclassRef, name, signature);
    if (!m) {
      env->ExceptionClear();
      env->DeleteLocalRef(jclassRef);
      return 0;
    }
    std::vector<pv::jstring> strings;
    for (const auto& t : texts) strings.push_back(env->NewStringUTF(t.c_str()));
    int result = 0;
    // The return type is the last character of the signature: "()V" is void and "()I" is int. It
    // matters for calls without arguments; those with one or two strings are made as void and give
    // 0.
    bool isVoid = std::string(signature).back() == 'V';
    if (strings.size() == 0) {
      result = isVoid ? (env->CallStaticVoidMethod(jclassRef, m), 0) : env->CallStaticIntMethod(jclassRef, m);
    } else if (strings.size() == 1) {
      env->CallStaticVoidMethod(jclassRef, m, strings[0]);
    } else {
      env->CallStaticVoidMethod(jclassRef, m, strings[0], strings[1]);
    }
    for (auto s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(jclassRef);
    return result;
  }

  std::shared_ptr<pv::JavaVM> vm;
  std::shared_ptr<pv::DesktopActivity> activity;
  // Belongs to the thread that ran SetUp; another thread has to attach and use its own.
  pv::JNIEnv* env = nullptr;
  // Set by callActivity, which releases the reference before it returns, so the value left here
  // must not be used afterwards.
  pv::jclass jclassRef = nullptr;
  std::vector<std::function<void()>> queue;
  std::vector<int> answers;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(BridgeTest, LookUpsFindExactNamesAndSignaturesOnly) {
  const struct {
    const char* cls;
    const char* name;
    const char* signature;
    bool found;
  } cases[] = {
      {pv::DesktopActivity::kClassPath, "launchUrl", "(Ljava/lang/String;)V", true},
      {pv::DesktopActivity::kClassPath, "VibrateGO", "()V", true},
      {pv::DesktopActivity::kClassPath, "VibrateABL", "()I", true},
      {pv::DesktopActivity::kClassPath, "get_Language_type_Android", "()I", true},
      {pv::DesktopActivity::kClassPath, "openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", true},
      {pv::DesktopActivity::kClassPath, "VibrateABLE", "()I", false},  // with an E it is another method
      {pv::DesktopActivity::kClassPath, "VibrateABL", "()V", false},
      {pv::DesktopActivity::kClassPath, "launchUrl", "(Ljava/lang/String)V", false},
      {pv::DesktopActivity::kClassPath, "launchurl", "(Ljava/lang/String;)V", false},
      {"org/plimvora/game/Other", "VibrateGO", "()V", false},
      {"org.plimvora.game.AppActivity", "VibrateGO", "()V", false},  // paths use slashes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.name + " " + c.signature);
    pv::jclass cls = env->FindClass(c.cls);
    // A class that was not found skips the method lookup, so the pending exception checked below
    // comes from FindClass in that case.
    pv::jmethodID m = cls ? env->GetStaticMethodID(cls, c.name, c.signature) : nullptr;
    EXPECT_EQ(m != nullptr, c.found);
    EXPECT_EQ(env->ExceptionCheck(), !c.found);
    // Cleared in every round, otherwise one miss would make the next successful lookup look like a
    // failure.
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    EXPECT_EQ(vm->liveLocalRefs(), 0);
  }
}

TEST_F(BridgeTest, CallsLeaveNoLocalReferences) {
  EXPECT_EQ(callActivity("VibrateABL", "()I"), 0);
  EXPECT_EQ(callActivity("VibrateABLE", "()I"), 0);  // a missing method answers 0
  EXPECT_EQ(callActivity("VibrateGO", "()V"), 0);
  callActivity("launchUrl", "(Ljava/lang/String;)V", {"https://example.org/"});
  callActivity("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", {"text", "/tmp/screenshot.png"});
  EXPECT_EQ(vm->liveLocalRefs(), 0);
  EXPECT_FALSE(env->ExceptionCheck());
  // Three calls had a Vibrate name but one vibration is counted: VibrateABLE is not found, and
  // just one of the other two adds to the counter.
  EXPECT_EQ(activity->vibrations(), 1);

  // The counter does see references that are kept.
  pv::jstring s = env->NewStringUTF("kept");
  pv::jclass c = env->FindClass(pv::DesktopActivity::kClassPath);
  // One string and one class are still held, which shows that the zero above is a real count.
  EXPECT_EQ(vm->liveLocalRefs(), 2);
  env->DeleteLocalRef(s);
  env->DeleteLocalRef(c);
  env->DeleteLocalRef(c);  // twice is harmless
  EXPECT_EQ(vm->liveLocalRefs(), 0);
}

TEST_F(BridgeTest, CallsThatDoNotMatchTheSignatureAreSkipped) {
  int calls = 0;
  pv::JavaClass& probe = vm->defineClass("test/Probe");
  // The result mixes both arguments, so "four" and 10 must give 4 + 10 = 14; a lost or swapped
  // argument could not produce it.
  ASSERT_TRUE(probe.addStaticMethod("take", "(Ljava/lang/String;I)I", [&calls](const std::vector<pv::JavaValue>& a) {
    ++calls;
    return std::get<int32_t>(a[1]) + static_cast<int32_t>(std::get<std::string>(a[0]).size());
  }));
  // Registration refuses a signature it cannot handle: here a long parameter, and below a missing
  // return type.
  EXPECT_FALSE(probe.addStaticMethod("bad", "(J)V", {}));
  EXPECT_FALSE(probe.addStaticMethod("bad", "()", {}));

  pv::jclass cls = env->FindClass("test/Probe");
  pv::jclass other = env->FindClass(pv::DesktopActivity::kClassPath);
  pv::jmethodID m = env->GetStaticMethodID(cls, "take", "(Ljava/lang/String;I)I");
  ASSERT_NE(m, nullptr);
  pv::jstring s = env->NewStringUTF("four");
  EXPECT_EQ(env->CallStaticIntMethod(cls, m, s, 10), 14);
  EXPECT_EQ(calls, 1);

  EXPECT_EQ(env->CallStaticIntMethod(cls, m, s), 0);        // too few arguments
  EXPECT_EQ(env->CallStaticIntMethod(cls, m, 10, s), 0);    // in the wrong order
  EXPECT_EQ(env->CallStaticIntMethod(other, m, s, 10), 0);  // with another class
  env->CallStaticVoidMethod(cls, m, s, 10);                 // as a void method
  env->DeleteLocalRef(s);
  EXPECT_EQ(env->CallStaticIntMethod(cls, m, s, 10), 0);  // a deleted reference
  // The count is still 1, which shows the mismatched calls did not reach the method; a result of 0
  // alone would not prove that.
  EXPECT_EQ(calls, 1);
  env->DeleteLocalRef(cls);
  env->DeleteLocalRef(other);
}

TEST_F(BridgeTest, EnvironmentIsPerThreadAndNeedsAttaching) {
  // Starts out non-null so that the test can see GetEnv reset it on failure.
  pv::JNIEnv* wrongVersion = env;
  EXPECT_EQ(vm->GetEnv(&wrongVersion, 0x00010009), pv::kJniEVersion);
  EXPECT_EQ(wrongVersion, nullptr);

  pv::JNIEnv *before = env, *attached = nullptr, *again = nullptr;
  // -9 is a marker that no expectation below accepts, so a result that was never written shows up
  // as a failure.
  int beforeResult = 0, attachResult = -9, againResult = -9;
  std::thread t([&] {
    // Has to come before the attach, as it checks what a thread that is not yet attached gets.
    beforeResult = vm->GetEnv(&before, pv::kJniVersion1_4);
    attachResult = vm->AttachCurrentThread(&attached, nullptr);
    againResult = vm->AttachCurrentThread(&again, nullptr);
    pv::jstring s = attached->NewStringUTF("from another thread");
    EXPECT_EQ(vm->liveLocalRefs(), 1);
    attached->DeleteLocalRef(s);
  });
  // The results are read after the join, so the two threads do not touch them at the same time.
  t.join();
  EXPECT_EQ(beforeResult, pv::kJniEDetached);
  EXPECT_EQ(before, nullptr);
  EXPECT_EQ(attachResult, pv::kJniOk);
  EXPECT_EQ(againResult, pv::kJniOk);
  EXPECT_EQ(attached, again);
  EXPECT_NE(attached, env);

  pv::JNIEnv* main = nullptr;
  EXPECT_EQ(vm->AttachCurrentThread(&main, nullptr), pv::kJniOk);
  EXPECT_EQ(main, env);  // the thread that made the VM is attached already
}

TEST_F(BridgeTest, ShareAnswerArrivesThroughTheMainThreadQueue) {
  // Line breaks and multi-byte characters have to come through the string reference unchanged.
  const std::string text = "大三元!\n役満達成\nplimvora";
  callActivity("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", {text, "/data/screenshot.png"});
  ASSERT_EQ(activity->shares().size(), 1u);
  EXPECT_EQ(activity->shares()[0].text, text);
  EXPECT_EQ(activity->shares()[0].picturePath, "/data/screenshot.png");
  EXPECT_TRUE(answers.empty()) << "never answered from inside the call";
  ASSERT_EQ(queue.size(), 1u);
  runQueue();
  // With no answer set, the share reports -1. The queued task delivers it, not the call itself.
  EXPECT_EQ(answers, std::vector<int>{-1});

  // Applies to the next share; the earlier answer stays in the list, so the end result is -1
  // followed by 1.
  activity->setShareAnswer(1);
  callActivity("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", {"t", "p"});
  runQueue();
  EXPECT_EQ(answers, (std::vector<int>{-1, 1}));
}

TEST_F(BridgeTest, OnlyWebUrlsAreAccepted) {
  // The scheme is compared without regard to case and must be exactly http or https, so "httpx"
  // fails. A line break refuses an otherwise good address, and "--help" would read as an option to
  // a command.
  const struct {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://example.org/app?id=1&x=2", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@example.org", false},
      {"--help", false},
      {"https://example.org/\nrm -rf", false},
      {"", false},
      {"httpx://example.org", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pv::DesktopActivity::isOpenableUrl(c.url), c.accepted) << c.url;
    // The list grows over the cases, so each one is measured against the size just before its
    // call.
    size_t before = activity->openedUrls().size();
    callActivity("launchUrl", "(Ljava/lang/String;)V", {c.url});
    EXPECT_EQ(activity->openedUrls().size(), before + (c.accepted ? 1 : 0)) << c.url;
  }
}

// The browser starter gets the URL as one argument, with no shell in between to read it.
TEST_F(BridgeTest, WindowedLaunchStartsTheOpenerWithoutAShell) {
  ScratchDir dir;
  std::string opener = dir.file("fake-opener");
  std::string out = dir.file("args");
  std::string marker = dir.file("injected");
  {
    // The inner block closes the script before it is started: its text must be on disk, and a
    // program still open for writing may be refused by the system.
    std::ofstream f(opener);
    // The script records its argument count and first argument. It writes to a temporary name and
    // renames it, so the wait loop cannot see a half-written file.
    f << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << out << ".tmp && mv " << out << ".tmp " << out << "\n";
  }
  chmod(opener.c_str(), 0755);
  install(false, 0, opener);
  // If a shell read this text, either the semicolon or the $(...) part would create the marker
  // file.
  const std::string url = "https://example.org/?q=a;touch " + marker + "&$(touch " + marker + ")";
  callActivity("launchUrl", "(Ljava/lang/String;)V", {url});

  // Wait for the detached opener to finish writing.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream in(out);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading 1 is the argument count, so the whole address arrived as a single argument.
  EXPECT_EQ(got, "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(DesktopActivity, LocaleMapsToLanguageType) {
  // The encoding after the dot has no effect. For Chinese, a script name outweighs the region:
  // "zh_CN.UTF-8@hant" gives 3 although CN alone gives 4. Other languages, and an empty locale,
  // fall back to 2.
  const struct {
    const char* locale;
    int type;
  } cases[] = {
      {"ja_JP.UTF-8", 1},
      {"ja", 1},
      {"en_US.UTF-8", 2},
      {"en_GB", 2},
      {"zh_TW.UTF-8", 3},
      {"zh_HK.Big5", 3},
      {"zh_Hant_TW", 3},
      {"zh-Hant", 3},
      {"zh_CN.UTF-8", 4},
      {"zh_SG.GBK", 4},
      {"zh_Hans", 4},
      {"zh", 4},
      {"fr_FR.UTF-8", 2},
      {"C", 2},
      {"POSIX", 2},
      {"", 2},
      {"jv_ID", 2},
      {"sr_RS@latin", 2},
      {"zh_CN.UTF-8@hant", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(pv::DesktopActivity::languageTypeForLocale(c.locale), c.type) << c.locale;
}

TEST(DesktopActivity, LanguageComesFromTheFlagThenTheEnvironment) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, bool>> saved;
  // Keeps a copy of each value, since setenv may invalidate the pointer from getenv, and a flag,
  // because unset and empty are different states to restore.
  for (const char* n : names) saved.emplace_back(std::getenv(n) ? std::getenv(n) : "", std::getenv(n) != nullptr);

  // A flag in range wins. Otherwise the first non-empty value of LC_ALL, LC_MESSAGES and LANG
  // decides, and with none of them the type is 2. A null here means the variable is unset.
  const struct {
    int flag;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int type;
  } cases[] = {
      {0, "ja_JP.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8", 1},
      {0, "", "zh_TW.UTF-8", "ja_JP.UTF-8", 3},  // an empty value does not count
      {0, nullptr, nullptr, "zh_CN.UTF-8", 4},
      {0, nullptr, nullptr, nullptr, 2},
      {3, "ja_JP.UTF-8", nullptr, nullptr, 3},
      {4, nullptr, nullptr, "ja_JP.UTF-8", 4},
      {9, "ja_JP.UTF-8", nullptr, nullptr, 1},  // out of range: the locale decides
  };
  for (const auto& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(names[i], values[i], 1);
      } else {
        unsetenv(names[i]);
      }
    }
    pv::DesktopActivity::Options o;
    o.languageOverride = c.flag;
    // The activity is built after the variables are set, so each case sees its own environment.
    EXPECT_EQ(pv::DesktopActivity(o).languageType(), c.type) << c.flag << " " << (c.lcAll ? c.lcAll : "-");
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i].second) {
      setenv(names[i], saved[i].first.c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

TEST(AndroidLog, WritesPriorityAndTag) {
  std::vector<std::string> lines;
  pv::SetLogQuiet(true);
  pv::SetLogSink([&lines](const std::string& l) { lines.push_back(l); });
  pv::AndroidLog(pv::kAndroidLogDebug, "NetLauncher", "Failed to find static method id of %s", "VibrateABL");
  // The sink refers to the local vector and must be gone before that vector is destroyed.
  pv::SetLogSink({});
  pv::SetLogQuiet(false);
  EXPECT_EQ(lines, std::vector<std::string>{"D/NetLauncher: Failed to find static method id of VibrateABL"});
}

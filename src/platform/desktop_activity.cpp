/*
 * Answers the static methods the game calls over the Java bridge with what a desktop can do: it
 * opens web links in a browser process, reports a language number, and records vibrations and
 * shares. install() makes one shared object and registers lambdas that unpack the Java arguments
 * and forward to it. A link is checked, then recorded, and a process is started only when not
 * headless. The answer to a share is posted to the main-thread queue instead of being returned by
 * the call.
 */
#include "platform/desktop_activity.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/java_vm.h"
#include "platform/log.h"

namespace pv {
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A missing argument or one of another type reads as the empty string, so the bridge lambdas need
// no checks of their own. The fallback is static because a reference to it is returned.
const std::string& TextArg(const std::vector<JavaValue>& args, size_t i) {
  static const std::string empty;
  const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  return s ? *s : empty;
}

// The opener's full path, found before forking so the child only has to exec.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The <= ends the scan after the last entry: for "/a:/b" (length 5) start goes 0, 3, 6. Empty
  // entries are skipped, not read as the current directory.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      std::string candidate = dir + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

}  // namespace

DesktopActivity::DesktopActivity(Options options) : options_(std::move(options)) {}

std::shared_ptr<DesktopActivity> DesktopActivity::install(JavaVM& vm, Options options) {
  auto activity = std::make_shared<DesktopActivity>(std::move(options));
  JavaClass& cls = vm.defineClass(kClassPath);
  cls.addStaticMethod("launchUrl", "(Ljava/lang/String;)V", [activity](const std::vector<JavaValue>& args) {
    activity->launchUrl(TextArg(args, 0));
    return 0;
  });
  cls.addStaticMethod("VibrateGO", "()V", [activity](const std::vector<JavaValue>&) {
    activity->vibrateGo();
    return 0;
  });
  cls.addStaticMethod("VibrateABL", "()I",
                      [activity](const std::vector<JavaValue>&) { return activity->vibrateAble(); });
  cls.addStaticMethod("get_Language_type_Android", "()I",
                      [activity](const std::vector<JavaValue>&) { return activity->languageType(); });
  cls.addStaticMethod("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                      [activity](const std::vector<JavaValue>& args) {
                        activity->openTweetDialog(TextArg(args, 0), TextArg(args, 1));
                        return 0;
                      });
  return activity;
}

bool DesktopActivity::isOpenableUrl(const std::string& url) {
  std::string lower = Lower(url.substr(0, 8));
  bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  if (!scheme) return false;
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void DesktopActivity::launchUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log("AppActivity.launchUrl: refused %s", url.c_str());
    return;
  }
  urls_.push_back(url);
  if (options_.headless) {
    Log("AppActivity.launchUrl: headless, not opening %s", url.c_str());
    return;
  }
  if (startOpener(url)) Log("AppActivity.launchUrl: opening %s", url.c_str());
}

bool DesktopActivity::startOpener(const std::string& url) const {
  std::string program = FindProgram(options_.urlOpener);
  if (program.empty()) {
    Log("AppActivity.launchUrl: %s not found; cannot open %s", options_.urlOpener.c_str(), url.c_str());
    return false;
  }
  // The URL goes to the program as one argument with no shell between, so characters such as & or
  // ; in it keep their plain meaning.
  const char* argv[] = {program.c_str(), url.c_str(), nullptr};
  // Fork twice so the browser is not our child and leaves no zombie; the child only execs.
  pid_t child = fork();
  if (child < 0) {
    Log("AppActivity.launchUrl: cannot start %s: %s", program.c_str(), std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // A session of its own keeps the browser from getting terminal signals, such as Ctrl+C, meant
    // for the game.
    setsid();
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(argv[0], const_cast<char* const*>(argv));
      // Reached only when execv fails. _exit skips the exit handlers and stdio buffers this
      // process copied from the game, which exit() would run and flush a second time.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // The middle process exits at once, so this wait is short; it is repeated when a signal
  // interrupts it, so that the child is still reaped.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  return true;
}

void DesktopActivity::vibrateGo() {
  ++vibrations_;
  Log("AppActivity.VibrateGO: a desktop cannot vibrate");
}

int DesktopActivity::languageTypeForLocale(const std::string& locale) {
  std::string l = Lower(locale);
  // Drop the codeset but keep a modifier: "zh_TW.UTF-8" and "zh_CN.UTF-8@hans" are both usual.
  size_t dot = l.find('.');
  // "zh_tw.utf-8" becomes "zh_tw" and "zh_cn.utf-8@hans" becomes "zh_cn@hans"; for both the
  // language part is then "zh".
  if (dot != std::string::npos) {
    size_t at = l.find('@', dot);
    l = l.substr(0, dot) + (at == std::string::npos ? "" : l.substr(at));
  }
  std::string lang = l.substr(0, l.find_first_of("_-@"));
  if (lang == "ja") return 1;
  if (lang == "zh") {
    // The script is tested before the region, so "zh_Hans_HK" gives 4 although its region alone
    // would give 3.
    if (l.find("hant") != std::string::npos) return 3;
    if (l.find("hans") != std::string::npos) return 4;
    for (const char* region : {"_tw", "-tw", "_hk", "-hk", "_mo", "-mo"}) {
      if (l.find(region) != std::string::npos) return 3;
    }
    return 4;  // zh_CN, zh_SG and a bare zh read simplified
  }
  return 2;
}

std::string DesktopActivity::environmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // A variable set to an empty value counts as unset and the next one is tried.
    if (v && *v) return v;
  }
  return {};
}

int DesktopActivity::languageType() const {
  if (options_.languageOverride >= 1 && options_.languageOverride <= 4) return options_.languageOverride;
  return languageTypeForLocale(environmentLocale());
}

void DesktopActivity::openTweetDialog(const std::string& text, const std::string& picturePath) {
  shares_.push_back({text, picturePath});
  // Copied now, so a later setShareAnswer() does not change the answer already on its way.
  int answer = shareAnswer_;
  Log("AppActivity.openTweetDialog: no share client on the desktop; answering %d", answer);
  if (!options_.postToMainThread || !options_.shareResult) {
    Log("AppActivity.openTweetDialog: no main-thread queue or share-result entry; the answer is dropped");
    return;
  }
  // The answer comes back later, as it would from the share dialog, never from inside the call.
  auto entry = options_.shareResult;
  options_.postToMainThread([entry, answer] { entry(answer); });
}

}  // namespace pv

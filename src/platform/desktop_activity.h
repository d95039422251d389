#pragma once
// The desktop's stand-in for the game's Java activity: the five static methods the game calls over the bridge.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pv {

class JavaVM;

class DesktopActivity {
 public:
  // The class path the game looks up.
  static constexpr const char* kClassPath = "org/plimvora/game/AppActivity";
  // Share answer when no share client exists (the desktop never has one).
  static constexpr int kNoShareClient = -1;

  struct Options {
    bool headless = false;     // record URLs instead of opening a browser
    int languageOverride = 0;  // the --lang value, 1 to 4; 0 uses the locale
    // Runs a function on the main thread at the next frame (the core's main-thread queue).
    std::function<void(std::function<void()>)> postToMainThread;
    // The game's share-result entry; called on the main thread.
    std::function<void(int)> shareResult;
    // Program started for a URL, found on PATH when it has no slash.
    std::string urlOpener = "xdg-open";
  };

  // A share the game asked for.
  struct Share {
    std::string text;
    std::string picturePath;
  };

  explicit DesktopActivity(Options options);

  // Defines the activity class with its five methods in the VM; the methods keep the activity alive.
  static std::shared_ptr<DesktopActivity> install(JavaVM& vm, Options options);

  // The five methods, as the Java side sees them.
  void launchUrl(const std::string& url);
  void vibrateGo();
  int vibrateAble() const { return 0; }  // a desktop cannot vibrate
  int languageType() const;
  void openTweetDialog(const std::string& text, const std::string& picturePath);

  // The answer the next shares report (tests may set 1 posted or 0 cancelled).
  void setShareAnswer(int answer) { shareAnswer_ = answer; }

  // URLs accepted so far (opened, or only recorded when headless).
  const std::vector<std::string>& openedUrls() const { return urls_; }
  const std::vector<Share>& shares() const { return shares_; }
  int vibrations() const { return vibrations_; }

  // True for the URLs a browser may be started for: http: and https: only.
  static bool isOpenableUrl(const std::string& url);
  // The language type of a locale name: ja 1, en 2, traditional Chinese 3, simplified Chinese 4, others 2.
  static int languageTypeForLocale(const std::string& locale);
  // The locale from LC_ALL, LC_MESSAGES or LANG, the first one set.
  static std::string environmentLocale();

 private:
  // Starts the opener without a shell and without waiting for it.
  bool startOpener(const std::string& url) const;

  Options options_;
  int shareAnswer_ = kNoShareClient;
  std::vector<std::string> urls_;
  std::vector<Share> shares_;
  int vibrations_ = 0;
};

}  // namespace pv

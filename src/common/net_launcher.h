#pragma once
// The scenes' static calls to the app's Java side: open a page, vibrate, ask the language, share.
#include <string>

#include "platform/java_types.h"

namespace pv {
class JNIEnv;
}

// The Java activity class the bridge looks up.
extern const char* const kAppActivityClassPath;

// Result of a static-method look-up on the activity class.
struct ActivityMethodRef {
  pv::JNIEnv* env = nullptr;      // the calling thread's environment
  pv::jclass classRef = nullptr;  // local reference to the activity class
  pv::jmethodID methodId = nullptr;
};

// Static operations only; each logs and calls its bridge function.
class NetLauncher {
 public:
  NetLauncher() = delete;

  // Opens a web or store page outside the game.
  static void launchUrl(const std::string& url);
  // Vibrates once (callers check the vibration setting).
  static void VibrateGO();
  // 1 when the device can vibrate; 0 also when the look-up fails.
  static int VibrateABLE();
  // The device's language type; 0 when the look-up fails.
  static int get_Language_type_Android();
  // Opens the share dialog with a text and a picture path; the result comes back later.
  static void tweetUrlPic(const std::string& text, const std::string& picturePath);
};

// The bridge layer beneath NetLauncher: one function per Java method and the shared look-up steps.
extern "C" {
// The calling thread's environment, attaching the thread when needed; null when there is no VM.
pv::JNIEnv* acquireJniEnv();
// A local reference to the activity class, or null.
pv::jclass findActivityClass(pv::JNIEnv* env);
// Fills ref with the environment, class and method; false (no reference left behind) on failure.
bool lookupActivityStaticMethod(ActivityMethodRef* ref, const char* name, const char* signature);

void launchUrlJNI(const char* url);
void VibrateGOJNI();
int VibrateABLEJNI();
int get_Language_type_AndroidJNI();
void tweetPicJNI(const char* text, const char* picturePath);
}

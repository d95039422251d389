/*
 * Carries the scenes' calls to static Java methods of the app's activity through JNI. A
 * NetLauncher method logs and passes plain C strings to its bridge function, which looks up the
 * environment, class and method id, makes the call and releases its local references. Nothing is
 * cached between calls, so no environment or local reference strays to another thread, where it
 * would be invalid. When a look-up fails, the void calls do nothing and the int calls answer 0.
 */
#include "common/net_launcher.h"

#include "platform/android_log.h"
#include "platform/desktop_activity.h"
#include "platform/java_vm.h"
#include "platform/jni_env.h"
#include "platform/log.h"

const char* const kAppActivityClassPath = pv::DesktopActivity::kClassPath;

namespace {
const char* const kTag = "NetLauncher";

#define BRIDGE_LOG(...) pv::AndroidLog(pv::kAndroidLogDebug, kTag, __VA_ARGS__)

// Releases the class reference of a finished call.
void ReleaseClass(ActivityMethodRef& ref) {
  // Local references are otherwise freed only when native code returns to Java or the thread
  // detaches, so a long-running native loop would pile them up.
  if (ref.env && ref.classRef) ref.env->DeleteLocalRef(ref.classRef);
  ref.classRef = nullptr;
}

// Calls a static "()I" method of the activity; 0 when it cannot be found. `caller` names the bridge
// function in the device log.
int CallIntMethod(const char* method, const char* caller) {
  // The 0 for a failed look-up cannot be told from a 0 that Java returned; only the log shows the
  // difference.
  ActivityMethodRef ref;
  if (!lookupActivityStaticMethod(&ref, method, "()I")) {
    BRIDGE_LOG("NetLauncherJni::%s()  EROOR!=========", caller);
    return 0;
  }
  BRIDGE_LOG("NetLauncherJni::%s()  OK!=========", caller);
  int result = ref.env->CallStaticIntMethod(ref.classRef, ref.methodId);
  ReleaseClass(ref);
  return result;
}
}  // namespace

extern "C" {

pv::JNIEnv* acquireJniEnv() {
  pv::JavaVM* vm = pv::JavaVM::getInstance();
  if (!vm) return nullptr;
  pv::JNIEnv* env = nullptr;
  // A failure here is not final: a thread the VM does not know yet has no environment, and the
  // attach below supplies one.
  if (vm->GetEnv(&env, pv::kJniVersion1_4) != pv::kJniOk) {
    BRIDGE_LOG("Failed to get the environment using GetEnv()");
  }
  // Attaching an attached thread only returns its environment.
  if (vm->AttachCurrentThread(&env, nullptr) < 0) {
    BRIDGE_LOG("Failed to get the environment using AttachCurrentThread()");
    return nullptr;
  }
  return env;
}

pv::jclass findActivityClass(pv::JNIEnv* env) {
  if (!env) return nullptr;
  pv::jclass cls = env->FindClass(kAppActivityClassPath);
  if (!cls) {
    // No Java exception may stay pending after a failed look-up.
    env->ExceptionClear();
    BRIDGE_LOG("Failed to find class of %s", kAppActivityClassPath);
  }
  return cls;
}

// On success the caller owns the class reference in ref and must release it after the call. The
// signature has to match the Java method exactly, return type included, or the method is not
// found.
bool lookupActivityStaticMethod(ActivityMethodRef* ref, const char* name, const char* signature) {
  pv::JNIEnv* env = acquireJniEnv();
  if (!env) return false;
  pv::jclass cls = findActivityClass(env);
  if (!cls) return false;
  pv::jmethodID method = env->GetStaticMethodID(cls, name, signature);
  if (!method) {
    // A failed GetStaticMethodID leaves a Java exception pending, which would upset later JNI
    // calls. The class reference is dropped here because ref is filled only on success.
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    BRIDGE_LOG("Failed to find static method id of %s", name);
    return false;
  }
  ref->env = env;
  ref->classRef = cls;
  ref->methodId = method;
  return true;
}

void launchUrlJNI(const char* url) {
  ActivityMethodRef ref;
  if (!lookupActivityStaticMethod(&ref, "launchUrl", "(Ljava/lang/String;)V")) return;
  // NewStringUTF makes a Java string of its own from the characters, so url need only live until
  // this returns; the new string is another local reference to delete.
  pv::jstring jurl = ref.env->NewStringUTF(url);
  ref.env->CallStaticVoidMethod(ref.classRef, ref.methodId, jurl);
  ref.env->DeleteLocalRef(jurl);
  ReleaseClass(ref);
}

void VibrateGOJNI() {
  ActivityMethodRef ref;
  if (!lookupActivityStaticMethod(&ref, "VibrateGO", "()V")) {
    BRIDGE_LOG("NetLauncherJni::VibrateGOJNI()  EROOR!=========");
    return;
  }
  BRIDGE_LOG("NetLauncherJni::VibrateGOJNI()  OK!=========");
  ref.env->CallStaticVoidMethod(ref.classRef, ref.methodId);
  ReleaseClass(ref);
}

// The first name is the Java method sought, the second only labels the log, so the two need not
// match.
int VibrateABLEJNI() { return CallIntMethod("VibrateABL", "VibrateABLEJNI"); }

int get_Language_type_AndroidJNI() {
  return CallIntMethod("get_Language_type_Android", "get_Language_type_AndroidJNI");
}

// Returns nothing, so a caller cannot tell whether the dialog was opened. Only the picture's path
// crosses to Java, not its contents.
void tweetPicJNI(const char* text, const char* picturePath) {
  ActivityMethodRef ref;
  if (!lookupActivityStaticMethod(&ref, "openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V")) return;
  BRIDGE_LOG("NetLauncherJni::tweetPicJNI() [%s] [%s] GOGOGO!=========", text, picturePath);
  pv::jstring jtext = ref.env->NewStringUTF(text);
  pv::jstring jpath = ref.env->NewStringUTF(picturePath);
  ref.env->CallStaticVoidMethod(ref.classRef, ref.methodId, jtext, jpath);
  ref.env->DeleteLocalRef(jtext);
  ref.env->DeleteLocalRef(jpath);
  ReleaseClass(ref);
}

}  // extern "C"

void NetLauncher::launchUrl(const std::string& url) {
  pv::Log("NetLauncher::launchUrl() [%s]", url.c_str());
  launchUrlJNI(url.c_str());
}

void NetLauncher::VibrateGO() {
  pv::Log("NetLauncher::VibrateGO()=========");
  VibrateGOJNI();
}

int NetLauncher::VibrateABLE() {
  pv::Log("NetLauncher::VibrateABLE()=========");
  return VibrateABLEJNI();
}

int NetLauncher::get_Language_type_Android() {
  pv::Log("NetLauncher::get_Language_type_Android()=========");
  return get_Language_type_AndroidJNI();
}

void NetLauncher::tweetUrlPic(const std::string& text, const std::string& picturePath) {
  pv::Log("NetLauncher::tweetUrlPic()[%s]", picturePath.c_str());
  tweetPicJNI(text.c_str(), picturePath.c_str());
}

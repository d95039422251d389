#pragma once
// The Java VM the device bridge stands in for: the registry of Java classes and the environment of each thread.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/java_class.h"
#include "platform/jni_env.h"

namespace pv {

class JavaVM {
 public:
  // The thread that makes the VM is attached from the start, as the main thread is on a device.
  JavaVM();
  JavaVM(const JavaVM&) = delete;
  JavaVM& operator=(const JavaVM&) = delete;

  // The VM the engine keeps, or null when none was installed.
  static JavaVM* getInstance();
  static void setInstance(std::shared_ptr<JavaVM> vm);

  // The calling thread's environment: kJniOk, kJniEDetached (thread not attached) or kJniEVersion.
  int GetEnv(JNIEnv** env, int32_t version);
  // Attaches the calling thread (a thread already attached just gets its environment); kJniOk or kJniErr.
  int AttachCurrentThread(JNIEnv** env, void* args);
  // Detaches the calling thread; its local references go with it.
  int DetachCurrentThread();

  // Makes (or returns) the class at this path so its methods can be added.
  JavaClass& defineClass(const std::string& path);
  // The class at this path, or null.
  const JavaClass* findClass(const std::string& path) const;

  // Local references alive over all attached threads.
  int liveLocalRefs() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<JavaClass>> classes_;
  std::map<std::thread::id, std::unique_ptr<JNIEnv>> envs_;
};

}  // namespace pv

#pragma once
// One thread's environment on the device bridge: class and method look-ups, calls, strings and local references.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/java_types.h"

namespace pv {

class JavaVM;

class JNIEnv {
 public:
  explicit JNIEnv(JavaVM* vm) : vm_(vm) {}
  JNIEnv(const JNIEnv&) = delete;
  JNIEnv& operator=(const JNIEnv&) = delete;

  // A new local reference to the class at that path ("a/b/C"), or null with a pending exception.
  jclass FindClass(const char* path);
  // The static method of the class with that name and signature, or null with a pending exception.
  jmethodID GetStaticMethodID(jclass cls, const char* name, const char* signature);

  // Calls a static method; a call that does not match the method's signature is logged and skipped.
  template <class... Args>
  void CallStaticVoidMethod(jclass cls, jmethodID method, Args... args) {
    call(cls, method, 'V', {JavaArg(args)...});
  }
  // The same for an int method; 0 when skipped.
  template <class... Args>
  int32_t CallStaticIntMethod(jclass cls, jmethodID method, Args... args) {
    return call(cls, method, 'I', {JavaArg(args)...});
  }

  // A new local reference to a string holding these bytes (null gives null).
  jstring NewStringUTF(const char* bytes);
  // Releases a local reference; an unknown or null one is ignored.
  void DeleteLocalRef(jobject ref);

  // True while a failed look-up's exception is pending.
  bool ExceptionCheck() const { return !pendingException_.empty(); }
  // Clears the pending exception.
  void ExceptionClear() { pendingException_.clear(); }
  // The class name of the pending exception, empty when none.
  const std::string& pendingException() const { return pendingException_; }

  // Local references made and not yet deleted.
  int localRefCount() const { return static_cast<int>(refs_.size()); }

 private:
  int32_t call(jclass cls, jmethodID method, char returns, std::initializer_list<JavaArg> args);
  jobject addRef(std::unique_ptr<JavaRef> ref);
  bool isLive(jobject ref) const { return ref && refs_.count(ref) != 0; }

  JavaVM* vm_;
  std::unordered_map<JavaRef*, std::unique_ptr<JavaRef>> refs_;
  std::string pendingException_;
};

}  // namespace pv

/*
 * Hands out references to classes and strings, and runs static methods through the function bodies
 * stored with them. Each reference is a heap object owned by refs_ and known to the caller by its
 * raw address, so it stays live until DeleteLocalRef erases it or the environment is destroyed. A
 * class from FindClass goes to GetStaticMethodID, and both results go into call. A failed look-up
 * leaves a pending exception, while a mismatched call is logged and returns 0.
 */
#include "platform/jni_env.h"

#include "platform/java_vm.h"
#include "platform/log.h"

namespace pv {

jobject JNIEnv::addRef(std::unique_ptr<JavaRef> ref) {
  // Taken before the move empties ref; the address is both the map key and the caller's handle.
  JavaRef* handle = ref.get();
  refs_[handle] = std::move(ref);
  return handle;
}

jclass JNIEnv::FindClass(const char* path) {
  const JavaClass* cls = path ? vm_->findClass(path) : nullptr;
  if (!cls) {
    pendingException_ = "java/lang/NoClassDefFoundError";
    return nullptr;
  }
  auto ref = std::make_unique<JavaRef>();
  ref->cls = cls;
  return addRef(std::move(ref));
}

jmethodID JNIEnv::GetStaticMethodID(jclass cls, const char* name, const char* signature) {
  if (!isLive(cls) || !cls->cls || !name || !signature) {
    pendingException_ = "java/lang/NullPointerException";
    return nullptr;
  }
  const JavaMethod* m = cls->cls->findStaticMethod(name, signature);
  if (!m) pendingException_ = "java/lang/NoSuchMethodError";
  return m;
}

int32_t JNIEnv::call(jclass cls, jmethodID method, char returns, std::initializer_list<JavaArg> args) {
  if (!method || !isLive(cls) || cls->cls != method->owner) {
    Log("JNIEnv: static call without a valid class and method");
    return 0;
  }
  const char* name = method->name.c_str();
  bool returnsInt = method->returns == 'I' || method->returns == 'Z';
  // A method returning 'Z' may be called as int, but void pairs only with void.
  if ((returns == 'V') != (method->returns == 'V') || (returns == 'I' && !returnsInt)) {
    Log("JNIEnv: %s %s called with the wrong return type", name, method->signature.c_str());
    return 0;
  }
  if (args.size() != method->params.size()) {
    Log("JNIEnv: %s %s called with %zu arguments", name, method->signature.c_str(), args.size());
    return 0;
  }
  std::vector<JavaValue> values;
  size_t i = 0;
  for (const JavaArg& a : args) {
    char kind = method->params[i++];
    if (kind != 'L' && a.isInt) {
      // Booleans are normalised: 5 passed for a 'Z' parameter reaches the body as 1.
      values.emplace_back(kind == 'Z' ? (a.i != 0 ? 1 : 0) : a.i);
    } else if (kind == 'L' && !a.isInt && !a.ref) {
      values.emplace_back(std::monostate{});
    } else if (kind == 'L' && !a.isInt && isLive(a.ref)) {
      if (a.ref->isString) {
        values.emplace_back(a.ref->text);
      } else {
        // A live reference that is not a string arrives as an empty value, just as null does.
        values.emplace_back(std::monostate{});
      }
    } else {
      // i has already moved on, so the first argument is reported as 1.
      Log("JNIEnv: %s %s: argument %zu does not match", name, method->signature.c_str(), i);
      return 0;
    }
  }
  int32_t result = method->body ? method->body(values) : 0;
  return method->returns == 'V' ? 0 : result;
}

jstring JNIEnv::NewStringUTF(const char* bytes) {
  if (!bytes) return nullptr;
  auto ref = std::make_unique<JavaRef>();
  ref->isString = true;
  ref->text = bytes;
  return addRef(std::move(ref));
}

void JNIEnv::DeleteLocalRef(jobject ref) {
  if (ref) refs_.erase(ref);
}

}  // namespace pv

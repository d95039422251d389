/*
 * Holds one environment per attached thread and one object per class path, all owned by the VM. A
 * single mutex guards both maps, but not the shared instance pointer. A thread other than the one
 * that built the VM must attach before GetEnv gives it an environment.
 */
#include "platform/java_vm.h"

namespace pv {
namespace {
std::shared_ptr<JavaVM> g_vm;
}

JavaVM::JavaVM() { envs_[std::this_thread::get_id()] = std::make_unique<JNIEnv>(this); }

JavaVM* JavaVM::getInstance() { return g_vm.get(); }

// The previous VM is destroyed here unless another shared_ptr holds it, which leaves raw pointers
// from getInstance() dangling.
void JavaVM::setInstance(std::shared_ptr<JavaVM> vm) { g_vm = std::move(vm); }

int JavaVM::GetEnv(JNIEnv** env, int32_t version) {
  if (env) *env = nullptr;
  // Checked before the thread, so an unknown version gives kJniEVersion even on a detached thread.
  if (version != kJniVersion1_1 && version != kJniVersion1_2 && version != kJniVersion1_4 &&
      version != kJniVersion1_6) {
    return kJniEVersion;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = envs_.find(std::this_thread::get_id());
  if (it == envs_.end()) return kJniEDetached;
  if (env) *env = it->second.get();
  return kJniOk;
}

int JavaVM::AttachCurrentThread(JNIEnv** env, void* args) {
  if (!env) return kJniErr;
  std::lock_guard<std::mutex> lock(mutex_);
  auto& slot = envs_[std::this_thread::get_id()];
  if (!slot) slot = std::make_unique<JNIEnv>(this);
  *env = slot.get();
  return kJniOk;
}

int JavaVM::DetachCurrentThread() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Erasing destroys the environment, so pointers to it end here; a second detach finds nothing
  // and gives kJniEDetached.
  return envs_.erase(std::this_thread::get_id()) ? kJniOk : kJniEDetached;
}

JavaClass& JavaVM::defineClass(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto& slot = classes_[path];
  if (!slot) slot = std::make_unique<JavaClass>(path);
  return *slot;
}

const JavaClass* JavaVM::findClass(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = classes_.find(path);
  return it == classes_.end() ? nullptr : it->second.get();
}

int JavaVM::liveLocalRefs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& [id, env] : envs_) n += env->localRefCount();
  return n;
}

}  // namespace pv

#pragma once
// The values that cross the device bridge: versions and results, references, method ids and arguments.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace pv {

// Versions and results of the bridge's environment calls, with the values the Java VM uses.
constexpr int32_t kJniVersion1_1 = 0x00010001;
constexpr int32_t kJniVersion1_2 = 0x00010002;
constexpr int32_t kJniVersion1_4 = 0x00010004;
constexpr int32_t kJniVersion1_6 = 0x00010006;
constexpr int kJniOk = 0;
constexpr int kJniErr = -1;
constexpr int kJniEDetached = -2;
constexpr int kJniEVersion = -3;

class JavaClass;

// What a local reference points at: a class or a string.
struct JavaRef {
  const JavaClass* cls = nullptr;  // set for a class reference
  std::string text;                // the bytes of a string reference
  bool isString = false;
};
using jobject = JavaRef*;
using jclass = JavaRef*;
using jstring = JavaRef*;

// An argument as the Java side receives it: no value (a null reference), an int, or a string's bytes.
using JavaValue = std::variant<std::monostate, int32_t, std::string>;

// The Java side of one static method: takes the arguments its signature lists, returns an int (0 for void).
using JavaStaticBody = std::function<int32_t(const std::vector<JavaValue>& args)>;

// A static method of a class, found by name and signature.
struct JavaMethod {
  std::string name;
  std::string signature;
  std::vector<char> params;  // 'I', 'Z' or 'L' (an object) per parameter
  char returns = 'V';        // 'V', 'I' or 'Z'
  JavaStaticBody body;
  const JavaClass* owner = nullptr;
};
using jmethodID = const JavaMethod*;

// An argument as native code passes it to a call.
struct JavaArg {
  JavaArg(int32_t v) : isInt(true), i(v) {}
  JavaArg(jobject ref) : ref(ref) {}
  bool isInt = false;
  int32_t i = 0;
  jobject ref = nullptr;
};

}  // namespace pv

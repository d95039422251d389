#pragma once
// A class on the Java side of the device bridge, with the static methods native code may call.
#include <map>
#include <string>
#include <utility>

#include "platform/java_types.h"

namespace pv {

class JavaClass {
 public:
  explicit JavaClass(std::string path) : path_(std::move(path)) {}

  // The slash-separated class path, e.g. "org/plimvora/game/AppActivity".
  const std::string& path() const { return path_; }

  // Adds a static method; false (and logged) when the signature is not one the bridge can call.
  bool addStaticMethod(const std::string& name, const std::string& signature, JavaStaticBody body);

  // The method of that name and signature, or null.
  const JavaMethod* findStaticMethod(const std::string& name, const std::string& signature) const;

  // Splits "(Ljava/lang/String;I)V" into parameter kinds and a return kind; false when malformed.
  static bool parseSignature(const std::string& signature, std::vector<char>* params, char* returns);

 private:
  std::string path_;
  std::map<std::pair<std::string, std::string>, JavaMethod> statics_;
};

}  // namespace pv

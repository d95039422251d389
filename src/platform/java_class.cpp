/*
 * Keeps static methods in a map keyed by name and signature together, so overloads live side by
 * side. The signature is parsed once, when the method is added, and its kinds are stored with it.
 */
#include "platform/java_class.h"

#include "platform/log.h"

namespace pv {

bool JavaClass::parseSignature(const std::string& signature, std::vector<char>* params, char* returns) {
  params->clear();
  if (signature.size() < 3 || signature[0] != '(') return false;
  size_t i = 1;
  while (i < signature.size() && signature[i] != ')') {
    char c = signature[i];
    if (c == 'I' || c == 'Z') {
      params->push_back(c);
      ++i;
    } else if (c == 'L') {
      // "Ljava/lang/String;" becomes a single 'L'; "L;" has no class name and is refused.
      size_t end = signature.find(';', i);
      if (end == std::string::npos || end == i + 1) return false;
      params->push_back('L');
      i = end + 1;
    } else {
      return false;  // arrays, longs and floats are never passed across this bridge
    }
  }
  // Exactly one character must follow the ')'. Text that ran out without a ')' fails here too,
  // since i then equals the size.
  if (i + 2 != signature.size()) return false;
  char r = signature[i + 1];
  if (r != 'V' && r != 'I' && r != 'Z') return false;
  *returns = r;
  return true;
}

bool JavaClass::addStaticMethod(const std::string& name, const std::string& signature, JavaStaticBody body) {
  JavaMethod m;
  if (name.empty() || !parseSignature(signature, &m.params, &m.returns)) {
    Log("JavaClass: cannot add %s.%s %s", path_.c_str(), name.c_str(), signature.c_str());
    return false;
  }
  m.name = name;
  m.signature = signature;
  m.body = std::move(body);
  m.owner = this;
  // Adding the same pair again overwrites the entry in place, so pointers from findStaticMethod
  // stay valid and show the new method.
  statics_[{name, signature}] = std::move(m);
  return true;
}

const JavaMethod* JavaClass::findStaticMethod(const std::string& name, const std::string& signature) const {
  auto it = statics_.find({name, signature});
  return it == statics_.end() ? nullptr : &it->second;
}

}  // namespace pv

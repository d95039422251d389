/*
 * Splits recipe text into layers of raw strings and checks them late: a value is converted only
 * when rendering asks for it. Each lookup through num or str marks its key as read, and problems
 * then reports the recorded errors together with the keys nobody asked for. Call problems after
 * rendering, since a key not read yet counts as unknown.
 */
#include "recipe.h"

#include <cstdlib>
#include <sstream>

namespace sg {

double Layer::num(const std::string& key, double def) const {
  used_.insert(key);
  auto it = params.find(key);
  if (it == params.end()) return def;
  const char* begin = it->second.c_str();
  char* end = nullptr;
  double v = std::strtod(begin, &end);
  // Catches text with no leading number as well as trailing characters: 0.5s stops at the s, so
  // def is returned and the error waits for problems.
  if (end == begin || *end != '\0') {
    errors_.push_back(type + ": " + key + "=" + it->second + " is not a number");
    return def;
  }
  return v;
}

std::string Layer::str(const std::string& key, const std::string& def) const {
  used_.insert(key);
  auto it = params.find(key);
  return it == params.end() ? def : it->second;
}

// Doesn't mark the key as read, so one tested only here still shows up in problems.
bool Layer::has(const std::string& key) const { return params.count(key) != 0; }

void Layer::fail(const std::string& message) const { errors_.push_back(type + ": " + message); }

std::vector<std::string> Layer::problems() const {
  std::vector<std::string> out = errors_;
  for (const auto& [key, value] : params) {
    if (!used_.count(key)) out.push_back(type + ": unknown parameter " + key);
  }
  return out;
}

bool ParseRecipe(const std::string& text, Recipe* out, std::string* error) {
  out->layers.clear();
  std::istringstream in(text);
  std::string word;
  Layer* current = nullptr;
  bool expectType = true;
  while (in >> word) {
    if (word == "+") {
      if (expectType) {
        *error = "'+' without a layer before it";
        return false;
      }
      expectType = true;
      continue;
    }
    size_t eq = word.find('=');
    if (expectType) {
      if (eq != std::string::npos) {
        *error = "layer starts with a parameter: " + word;
        return false;
      }
      out->layers.emplace_back();
      // Adding a layer may move the earlier ones, so the pointer is taken afresh each time.
      current = &out->layers.back();
      current->type = word;
      expectType = false;
      continue;
    }
    if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
      *error = "expected key=value, got " + word;
      return false;
    }
    std::string key = word.substr(0, eq);
    if (current->params.count(key)) {
      *error = "parameter given twice: " + key;
      return false;
    }
    current->params[key] = word.substr(eq + 1);
  }
  if (out->layers.empty() || expectType) {
    *error = out->layers.empty() ? "empty recipe" : "recipe ends with '+'";
    return false;
  }
  return true;
}

}  // namespace sg

// The recipe column: layers joined by " + ", each a type word and key=value parameters.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sg {

// One layer of a recipe, with the parameters that rendering actually read.
class Layer {
 public:
  // The layer's type word (tone, noise, notes, metal, voice, tune).
  std::string type;
  // Raw parameters as written.
  std::map<std::string, std::string> params;

  // Number parameter, or def when absent; a malformed value is recorded as an error.
  double num(const std::string& key, double def) const;
  // Text parameter, or def when absent.
  std::string str(const std::string& key, const std::string& def) const;
  // True when the parameter is written.
  bool has(const std::string& key) const;
  // Records a problem found while rendering.
  void fail(const std::string& message) const;
  // Problems so far, including parameters never read (usually typos).
  std::vector<std::string> problems() const;

 private:
  mutable std::set<std::string> used_;
  mutable std::vector<std::string> errors_;
};

// Parsed recipe; parse errors end up in error.
struct Recipe {
  // The layers, mixed together for effects; a tune has exactly one.
  std::vector<Layer> layers;
};

// Splits recipe text into layers; false with a message on a syntax error.
bool ParseRecipe(const std::string& text, Recipe* out, std::string* error);

}  // namespace sg

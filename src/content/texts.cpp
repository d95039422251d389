#include "content/texts.h"

namespace {

// Column of the table: 1 the id's name, then the four languages in type order.
int Column(int languageType) { return languageType >= 1 && languageType <= 4 ? languageType : 4; }

bool Known(TextId id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) < kTextCount; }

}  // namespace

const char* Text(TextId id, int languageType) {
  return Known(id) ? kTextRows[static_cast<int>(id)][Column(languageType)] : "";
}

const char* TextIdName(TextId id) { return Known(id) ? kTextRows[static_cast<int>(id)][0] : ""; }

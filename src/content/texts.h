#pragma once
// The game's on-screen texts in its four languages, one row per id of assets/texts.tsv. The build
// turns the catalogue into content/text_ids.h (the enum TextId) and a table linked into the game.
#include "content/text_ids.h"

// The text of `id` in a language type: 1 Japanese, 2 English, 3 traditional Chinese, 4 simplified
// Chinese; any other type reads as simplified Chinese, as the stored language does.
const char* Text(TextId id, int languageType);

// The id's name in the catalogue, for messages about a row.
const char* TextIdName(TextId id);

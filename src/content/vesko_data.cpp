/*
 * Builds the game's tables of picture, sound and caption names and hands their rows out by index.
 * The Init functions turn fixed data into strings owned by the object, and the getters return
 * pointers into those strings by way of Row(), which deals with bad indexes. A table has to be
 * filled before it is read, or its getter logs and returns an empty string. Apart from the hall
 * names, filling is a plain append, so a second call leaves the first rows in place and adds more
 * behind them. Captions are fixed in the language given when they are filled.
 */
#include "content/vesko_data.h"

#include <cstdio>

#include "content/texts.h"
#include "platform/log.h"

namespace {

// Gives prefix, plain number and suffix, so ("gira_pz", 3, ".png") becomes "gira_pz3.png". A
// result longer than 63 bytes would be cut off by snprintf.
std::string Numbered(const char* prefix, int n, const char* suffix) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%d%s", prefix, n, suffix);
  return buf;
}

// Pads the number to two digits: 1 gives "01" and 24 stays "24". The picture names need the
// leading zero.
std::string Numbered2(const char* prefix, int n, const char* suffix) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d%s", prefix, n, suffix);
  return buf;
}

// Sizes the song arrays below. Raising it without adding rows still compiles and leaves null
// strings at the end, so change it together with kCircled, kSongRows and kSongHint.
constexpr int kSongs = 17;

// "♬" and the circled number of the song, then a blank.
std::string CaptionHead(int song) {
  // Indexed from 0, so song 0 shows ①. The index is not checked here; the callers loop over
  // 0..kSongs - 1.
  static const char* const kCircled[kSongs] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨",
                                               "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰"};
  return std::string("♬") + kCircled[song] + " ";
}

// One song's fixed data. The title and credit become the two lines of the open caption, and a
// credit's leading blank is part of the displayed text.
struct SongRow {
  const char* file;
  const char* title;
  const char* credit;
};

// Song 0's file depends on the fill; the credits of songs 2 and 3 start without a blank.
const SongRow kSongRows[kSongs] = {
    {nullptr, "cherry_blossoms", " by Haruno Tsugumi"},
    {"nc79557_64kbps.ogg", "キョンシーパンダ", " by Kuon Mizuhara"},
    {"nc128931_64kbps.ogg", "トーチ", "by Ren Akitsu"},
    {"nc130167_64kbps.ogg", "ロスト・バタフライ", "by Shiori Kanzaki"},
    {"nc62693_64kbps.ogg", "こたつとみかんとまるまる仔猫", " by Mikan Hoshino"},
    {"nc64730_64kbps.ogg", "Anony chick", " by Pico Yamabuki"},
    {"nc113454_64kbps_2.ogg", "Sound of my dream (Remix)", " by Sora Tachibana"},
    {"nc124882_64kbps.ogg", "Objective Point", " by Kei Shirogane"},
    {"nc132257_64kbps.ogg", "スペースホッパー", " by Tetsu Amagi"},
    {"nc130271_64kbps.ogg", "Bite the Bullet", " by Jin Kurosawa"},
    {"nc125477_64kbps.ogg", "Strike the Despair", " by Rei Hinomoto"},
    {"nc129476_64kbps.ogg", "Back me up", " by Nagi Asakura"},
    {"nc104380_64kbps.ogg", "小さな惑星", " by Yuzu Komori"},
    {"nc120819_64kbps.ogg", "剣の舞", " by Gaku Tsurugi"},
    {"nc29204_64kbps.ogg", "Starting Japan", " by Taiga Fujimori"},
    {"nc132498_64kbps.ogg", "Control Station", " by Kaito Minase"},
    {"nc110939_64kbps.ogg", "Fight", " by Shin Oboro"},
};

// The position in this list is the voice number, so a name inserted in the middle renumbers every
// voice after it.
const char* const kVoices[] = {"are_01",        "arere_01", "chottoo_01", "doki_01", "hya_01",     "ijiwaru_01",
                               "mattakumou_03", "migi_01",  "migi_02",    "nmou_01", "oi_02",      "are_02",
                               "ee_01",         "ehe_01",   "haa_06",     "kora_01", "kyuukei_05", "yada_01"};

// The hints of the locked captions: none, circles, characters, bamboos, condition.
const TextId kHints[5] = {TextId::song_hint_none, TextId::song_hint_pin, TextId::song_hint_man, TextId::song_hint_sou,
                          TextId::song_hint_power_off};

// Which hint each song's locked caption gives.
const int kSongHint[kSongs] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 4, 4, 4};

// Hall names in index order; 28 and 33 are the same hall.
const char* const kHallNames[] = {
    "ミカド会館",
    "パーラー サンシャイン",
    "パーラー ギンガ",
    "アサヒ会館",
    "パーラー ルーレット",
    "ヒノデ会館",
    "パーラー オーロラ",
    "パーラー ダイヤモンド",
    "パーラー コスモス",
    "ホシゾラ館",
    "パーラー ミラクル",
    "パーラー ラッキー・スター",
    "パーラー ゴールデン",
    "ツバキ館",
    "パーラー フェニックス",
    "パーラー マリン",
    "パーラー キャッスル",
    "ドリーム センター",
    "パラダイス センター",
    "エース センター",
    "グランド センター",
    "ロイヤル センター",
    "ビクトリー センター",
    "プラザ センター",
    "ヤマト会館",
    "スーパー・ジャンボ センター",
    "パーラー ハーモニー",
    "パーラー スバル",
    "パーラー ミナミ",
    "サクラ館",
    "パーラー ウィナーズ",
    "パーラー ジュピター",
    "パーラー セブンスター",
    "パーラー ミナミ",
    "クリスタル パレス",
    "エンペラー パレス",
    "シルバー パレス",
    "ミラージュ パレス",
    "ヒカリ館",
    "ゴールド・ラッシュ パレス",
    "ネオン パレス",
    "ホウオウ会館",
    "タイヨウ会館",
    "パーラー ビッグ777Z",
    "パーラー アトム",
    "パーラー レインボー",
    "パーラー カーニバル",
    "パーラー ファンタジー",
    "パーラー メトロ",
    "パーラー ノヴァ",
    "パーラー スターダスト",
    "パーラー リバティ",
    "パーラー ペガサス",
    "パーラー トレジャー",
    "コガネ会館",
    "ミヤコ会館",
    "ツキミ館",
    "パーラー ブルーオーシャン",
    "パーラー ハッピーデイズ",
};
// Catches a lost or extra name at compile time, but not a changed order, which would silently give
// halls other names. Valid indexes are 0..58.
static_assert(sizeof kHallNames / sizeof kHallNames[0] == 59, "59 hall names");

}  // namespace

// The sign is tested before the cast to size_t. Index 24 in a table of 24 rows logs "outside
// 0..23" and gives row 0. The returned pointer belongs to the table's string, so it must not be
// kept across a later fill of that table, which may move the strings.
const char* Vesko_Data::Row(const Table& table, int index, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < table.size()) return table[index].c_str();
  pv::Log("Vesko_Data::%s index %d outside 0..%d", what, index, static_cast<int>(table.size()) - 1);
  return table.empty() ? "" : table[0].c_str();
}

// Each table starts at number 1 in row 0. The two JI tables join two series: rows 0..3 are
// kz1..kz4 and rows 4..6 are sg1..sg3, so tile 14 reads row 4, "sg1.png".
void Vesko_Data::Init_Name_Array_MJ() {
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_PIN.push_back(Numbered("pz", n, ".png"));
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_MAN.push_back(Numbered("wz", n, ".png"));
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_SOU.push_back(Numbered("sz", n, ".png"));
  for (int n = 1; n <= 4; ++n) FILE_NAME_MJ_JI.push_back(Numbered("kz", n, ".png"));
  for (int n = 1; n <= 3; ++n) FILE_NAME_MJ_JI.push_back(Numbered("sg", n, ".png"));
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_G_PIN.push_back(Numbered("gira_pz", n, ".png"));
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_G_MAN.push_back(Numbered("gira_wz", n, ".png"));
  for (int n = 1; n <= 9; ++n) FILE_NAME_MJ_G_SOU.push_back(Numbered("gira_sz", n, ".png"));
  for (int n = 1; n <= 4; ++n) FILE_NAME_MJ_G_JI.push_back(Numbered("gira_kz", n, ".png"));
  for (int n = 1; n <= 3; ++n) FILE_NAME_MJ_G_JI.push_back(Numbered("gira_sg", n, ".png"));
}

// Row 0 holds picture 01 and row 23 picture 24. Both tables run in the same order, so one animal
// number fits both.
void Vesko_Data::Init_Name_Array_UKIYOE() {
  for (int n = 1; n <= 24; ++n) FILE_NAME_UKIYOE.push_back(Numbered2("C_ANIMAL_A_", n, ".png"));
  for (int n = 1; n <= 24; ++n) FILE_NAME_GIRA_ANIMAL.push_back(Numbered2("C_ANIMAL_P_", n, ".png"));
}

void Vesko_Data::Init_Name_Array_UKIYOE_TXT() {
  for (int n = 1; n <= 24; ++n) FILE_NAME_UKIYOE_TXT.push_back(Numbered2("C_ANIMAL_T_", n, ".png"));
}

// The four tables are filled in song or voice order, so one song number picks the matching file,
// open caption and locked caption.
void Vesko_Data::Init_Name_Array_SONG_ALL(int full, int language) {
  for (int s = 0; s < kSongs; ++s) {
    const char* file = kSongRows[s].file;
    // Row 0 of kSongRows has a null file, and building a std::string from null is undefined, so
    // the name has to be chosen before the push_back.
    if (s == 0) file = full == 0 ? "nc65943_short.ogg" : "nc65943_full.ogg";
    FILE_NAME_CD_SONG_MP3.push_back(file);
  }
  for (const char* v : kVoices) FILE_NAME_VOICE.push_back(v);
  // Song 5 gives "♬⑥ Anony chick", a line break and then its credit.
  for (int s = 0; s < kSongs; ++s)
    FILE_NAME_CD_SONG_EXP.push_back(CaptionHead(s) + kSongRows[s].title + "\n" + kSongRows[s].credit);
  // These two texts are the same for every song, so they are looked up once before the loop.
  const std::string locked = Text(TextId::song_locked, language);
  const std::string label = Text(TextId::song_hint_label, language);
  for (int s = 0; s < kSongs; ++s) {
    // Songs 2 and 3 open the hint line with an ideographic space.
    const char* gap = (s == 2 || s == 3) ? "\u3000" : " ";
    // The hint goes through two tables: kSongHint[4] is 1, and kHints[1] is song_hint_pin. The
    // song's title is left out of a locked caption.
    FILE_NAME_CD_SONG_CLOSE.push_back(CaptionHead(s) + locked + "\n" + gap + label + ":" +
                                      Text(kHints[kSongHint[s]], language));
  }
}

void Vesko_Data::Init_Name_Array_VENRO_SHOP() {
  // This guard is what makes a repeated call harmless; the other Init functions have none.
  if (!VENRO_SHOP_NAME.empty()) return;
  for (const char* name : kHallNames) VENRO_SHOP_NAME.push_back(name);
}

// The text passed to Row() appears in its log message, so a renamed or copied getter needs its own
// name there.
const char* Vesko_Data::GET_File_NAME_MJ_PIN(int i) const { return Row(FILE_NAME_MJ_PIN, i, "GET_File_NAME_MJ_PIN"); }
const char* Vesko_Data::GET_File_NAME_MJ_MAN(int i) const { return Row(FILE_NAME_MJ_MAN, i, "GET_File_NAME_MJ_MAN"); }
const char* Vesko_Data::GET_File_NAME_MJ_SOU(int i) const { return Row(FILE_NAME_MJ_SOU, i, "GET_File_NAME_MJ_SOU"); }
const char* Vesko_Data::GET_File_NAME_MJ_JI(int i) const { return Row(FILE_NAME_MJ_JI, i, "GET_File_NAME_MJ_JI"); }
const char* Vesko_Data::GET_File_NAME_MJ_G_PIN(int i) const {
  return Row(FILE_NAME_MJ_G_PIN, i, "GET_File_NAME_MJ_G_PIN");
}
const char* Vesko_Data::GET_File_NAME_MJ_G_MAN(int i) const {
  return Row(FILE_NAME_MJ_G_MAN, i, "GET_File_NAME_MJ_G_MAN");
}
const char* Vesko_Data::GET_File_NAME_MJ_G_SOU(int i) const {
  return Row(FILE_NAME_MJ_G_SOU, i, "GET_File_NAME_MJ_G_SOU");
}
const char* Vesko_Data::GET_File_NAME_MJ_G_JI(int i) const {
  return Row(FILE_NAME_MJ_G_JI, i, "GET_File_NAME_MJ_G_JI");
}

const char* Vesko_Data::GET_File_NAME_UKIYOE(int animal) const {
  return Row(FILE_NAME_UKIYOE, animal, "GET_File_NAME_UKIYOE");
}
const char* Vesko_Data::GET_File_NAME_UKIYOE_TXT(int animal) const {
  return Row(FILE_NAME_UKIYOE_TXT, animal, "GET_File_NAME_UKIYOE_TXT");
}
const char* Vesko_Data::GET_File_NAME_GIRA_ANIMAL(int animal) const {
  return Row(FILE_NAME_GIRA_ANIMAL, animal, "GET_File_NAME_GIRA_ANIMAL");
}

const char* Vesko_Data::GET_File_NAME_CD_SONG_MP3(int song) const {
  return Row(FILE_NAME_CD_SONG_MP3, song, "GET_File_NAME_CD_SONG_MP3");
}
const char* Vesko_Data::GET_File_NAME_CD_SONG_EXP(int song) const {
  return Row(FILE_NAME_CD_SONG_EXP, song, "GET_File_NAME_CD_SONG_EXP");
}
const char* Vesko_Data::GET_File_NAME_CD_SONG_CLOSE(int song) const {
  return Row(FILE_NAME_CD_SONG_CLOSE, song, "GET_File_NAME_CD_SONG_CLOSE");
}
const char* Vesko_Data::GET_File_NAME_VOICE(int voice) const {
  return Row(FILE_NAME_VOICE, voice, "GET_File_NAME_VOICE");
}

const char* Vesko_Data::GET_VENRO_SHOP_NAME(int index) const {
  return Row(VENRO_SHOP_NAME, index, "GET_VENRO_SHOP_NAME");
}

// The counts follow what has been filled: 0 before the fill, and 17 songs, 18 voices and 59 halls
// after one.
int Vesko_Data::GET_SONG_NUM() const { return static_cast<int>(FILE_NAME_CD_SONG_MP3.size()); }
int Vesko_Data::GET_VOICE_NUM() const { return static_cast<int>(FILE_NAME_VOICE.size()); }
int Vesko_Data::GET_VENRO_NUM() const { return static_cast<int>(VENRO_SHOP_NAME.size()); }

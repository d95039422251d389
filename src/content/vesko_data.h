#pragma once
// The content catalogue: picture, music and voice file names, captions and hall names, looked up by index.
#include <string>
#include <vector>

// Tables of names filled with fixed rows and handed out by index; owned by the layer that reads it.
class Vesko_Data {
 public:
  // Every table starts empty; the owner fills what it reads.
  Vesko_Data() = default;
  ~Vesko_Data() = default;
  Vesko_Data(const Vesko_Data&) = delete;
  Vesko_Data& operator=(const Vesko_Data&) = delete;

  // Appends the 68 reel tile pictures (four plain and four glittering tables).
  void Init_Name_Array_MJ();
  // Appends the 24 animal pictures, then the 24 glittering animal pictures.
  void Init_Name_Array_UKIYOE();
  // Appends the 24 animal caption pictures.
  void Init_Name_Array_UKIYOE_TXT();
  // Appends songs, voices, open captions and locked captions; full != 0 lists song 0's full version.
  void Init_Name_Array_SONG_ALL(int full, int language);
  // Fills the 59 hall names once; a repeated call changes nothing.
  void Init_Name_Array_VENRO_SHOP();

  // Tile pictures by tile number - 1 (honours by tile - 10).
  const char* GET_File_NAME_MJ_PIN(int i) const;
  const char* GET_File_NAME_MJ_MAN(int i) const;
  const char* GET_File_NAME_MJ_SOU(int i) const;
  const char* GET_File_NAME_MJ_JI(int i) const;
  const char* GET_File_NAME_MJ_G_PIN(int i) const;
  const char* GET_File_NAME_MJ_G_MAN(int i) const;
  const char* GET_File_NAME_MJ_G_SOU(int i) const;
  const char* GET_File_NAME_MJ_G_JI(int i) const;

  // Animal pictures by animal number.
  const char* GET_File_NAME_UKIYOE(int animal) const;
  const char* GET_File_NAME_UKIYOE_TXT(int animal) const;
  const char* GET_File_NAME_GIRA_ANIMAL(int animal) const;

  // Song file, open caption and locked caption by song number; voice sound name by voice number.
  const char* GET_File_NAME_CD_SONG_MP3(int song) const;
  const char* GET_File_NAME_CD_SONG_EXP(int song) const;
  const char* GET_File_NAME_CD_SONG_CLOSE(int song) const;
  const char* GET_File_NAME_VOICE(int voice) const;

  // Hall name by index.
  const char* GET_VENRO_SHOP_NAME(int index) const;

  // Rows held now by the song-file, voice and hall-name tables.
  int GET_SONG_NUM() const;
  int GET_VOICE_NUM() const;
  int GET_VENRO_NUM() const;

 private:
  using Table = std::vector<std::string>;

  // A row of the table; a bad index logs and gives row 0, or "" for an empty table.
  static const char* Row(const Table& table, int index, const char* what);

  Table FILE_NAME_MJ_PIN;
  Table FILE_NAME_MJ_MAN;
  Table FILE_NAME_MJ_SOU;
  Table FILE_NAME_MJ_JI;
  Table FILE_NAME_MJ_G_PIN;
  Table FILE_NAME_MJ_G_MAN;
  Table FILE_NAME_MJ_G_SOU;
  Table FILE_NAME_MJ_G_JI;
  Table FILE_NAME_UKIYOE;
  Table FILE_NAME_UKIYOE_TXT;
  Table FILE_NAME_GIRA_ANIMAL;
  Table FILE_NAME_CD_SONG_MP3;
  Table FILE_NAME_CD_SONG_EXP;
  Table FILE_NAME_CD_SONG_CLOSE;
  Table FILE_NAME_VOICE;
  Table VENRO_SHOP_NAME;
};

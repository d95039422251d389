#pragma once
// The collection layer: the animal gallery and the music player over the play scene, with the
// once-only opening movie, the auto preview and sharing a picture of the screen.
//
// One class, defined in one file per feature:
//   razov_zukan.cpp     scene, entry, stored state, sounds, back key and exit
//   zukan_buttons.cpp   the seven-button bar, touch handling and the auto preview
//   zukan_gallery.cpp   the animal picture, its change animations, light rays and magic circle
//   zukan_music.cpp     the disc, the song caption and the songs
//   zukan_bands.cpp     background, bands, stars, the logo flyby and the particle effects
//   zukan_movie.cpp     the opening movie
//   zukan_share.cpp     sharing a screen picture
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/vesko_data.h"
#include "platform/key_code.h"
#include "platform/layer.h"
#include "platform/node_ref.h"
#include "platform/size.h"

namespace pv {
class Event;
class KeyValueStore;
class Node;
class Scene;
class Sprite;
class Texture2D;
class Touch;
}  // namespace pv

class RazovZukan : public pv::Layer {
 public:
  // Sets the scene's copies of the sound settings.
  friend struct AudioSettings;

  // Node tags (each child is added with its tag as z-order).
  static constexpr int kTagBackground = 7;
  static constexpr int kTagTopBand = 10;
  static constexpr int kTagBottomBand = 11;
  static constexpr int kTagTopStars = 12;
  static constexpr int kTagBottomStars = 13;
  static constexpr int kTagTopLogo = 14;
  static constexpr int kTagBottomLogo = 15;
  static constexpr int kTagLight1 = 31;
  static constexpr int kTagLight2 = 32;
  static constexpr int kTagMagic = 40;
  static constexpr int kTagAnimal = 50;
  static constexpr int kTagDiscFrame = 60;
  static constexpr int kTagButton = 100;     // + button index
  static constexpr int kTagTouchArea = 300;  // + button index
  static constexpr int kTagSongCaption = 400;
  static constexpr int kTagMoviePage = 500;  // + page index
  static constexpr int kTagFace = 777;       // face of a button, caption of the animal picture
  static constexpr int kButtonCount = 7;
  static constexpr int kAnimalCount = 24;
  static constexpr int kSongFlagCount = 17;
  static constexpr int kMoviePageCount = 7;
  // Button indices.
  enum Button { BTN_RR = 0, BTN_SHARE = 1, BTN_AUTO = 2, BTN_MUSIC = 3, BTN_FF = 4, BTN_EXIT = 5, BTN_MOVIE = 6 };
  // The share picture, in the writable folder.
  static constexpr const char* kSharePicture = "screenshot.png";

  // ---------------------------------------------------------------------------------------------
  // razov_zukan.cpp
  // ---------------------------------------------------------------------------------------------

  // A plain scene whose second child (after the camera) is a new collection layer.
  static pv::Scene* createScene();
  static RazovZukan* create();
  ~RazovZukan() override;
  // The engine layer's own initialisation only; the rest happens in setPlaymodeRazov.
  bool init() override;

  // The entry, called by the play scene after the push; the argument carries nothing.
  void setPlaymodeRazov(int unused);
  // The share result while the collection shows: one log line.
  void RCV_TwitterResponceAndroid(int code);

 protected:
  // Settings, collected animals and unlocked songs, read with their defaults.
  void GetUserDefaultData();
  void READ_GACHA_CHARA_FLG();
  void READ_ALL_SONG_OPEN_FLG();
  void READ_AUDIO_REAL_DATA();
  // Builds the screen and starts the music.
  void makeInitGuiRazovZukan();
  // The swallowing single-touch listener of the layer.
  void initTouchSetting();
  // Aspect class of WIN_SIZE: 1 below 1.35, 2 below 1.52, else 0.
  int GET_ASPECT_4_3() const;
  void init_font_size();
  // The button sound, while effects are on.
  void PlayBTNPushSound();
  // Stops the music player.
  void BGM_STOP();
  // Back to the play scene: a 0.8 s fade, then "Zukan_End_Razov".
  void POPSCENE_ZUKAN();
  void onKeyReleased(pv::KeyCode key, pv::Event* event);

  // ---------------------------------------------------------------------------------------------
  // zukan_buttons.cpp
  // ---------------------------------------------------------------------------------------------

  // Geometry and nodes of the seven buttons and their touch areas.
  void make_7_btn();
  // Slides the bar in; the bar takes presses once the slide has ended.
  void DISP_7_BTN_ANIMATION();
  void END_DISP_7_BTN_ANIMATION();
  // Slides the bar out.
  void HIDE_7_BTN_ANIMATION();
  void END_HIDE_7_BTN_ANIMATION();
  // Hides the bar at once (movie restart).
  void HIDE_7_BTN_ANIMATION_TIME0();
  // Button 2 alone, out of and back into the bar (music player).
  void HIDE_AUTO_BTN_ANIMATION();
  void DISP_AUTO_BTN_ANIMATION();
  void Change_7_BTN_GRAY(int i);
  void Change_7_BTN_NORMAL(int i);
  void Change_7_BTN_ALL();
  // The press of button i.
  void PushUP_7_BTN(int i);
  // The auto preview of the gallery.
  void PushUp_AUTO_MODE_ON_ANIMAL();
  void PushUp_AUTO_MODE_ON_CD();
  void AutoPlayStart(float dt);
  void AutoPlayEnd();
  void AUTO_PREVIEW_MODE_OFF();
  bool onTouchBegan(pv::Touch* touch, pv::Event* event);
  void onTouchMoved(pv::Touch* touch, pv::Event* event);
  void onTouchEnded(pv::Touch* touch, pv::Event* event);

  // ---------------------------------------------------------------------------------------------
  // zukan_gallery.cpp
  // ---------------------------------------------------------------------------------------------

  // Layout and the picture of animal 0 with its caption, both transparent.
  void makeUkiyoeAnimal();
  // The two light rays behind the picture.
  void MakeGuragira(int unused);
  void GIRAGIRA_START(float dt);
  void GIRAGIRA_STOP();
  // The magic circle under a sealed animal.
  void MAGIC_frame_Make();
  void MAHOJIM_CHG1();
  void MAHOJIM_CHG2();
  void MAGIC_TOUMEI_CHG();
  void MAGIC_FUTOUMEI_CHG();
  // Next and previous animal.
  void Push_FF_Animal();
  void Push_RR_Animal();
  // Picture and caption of NOW_ANIMAL_NO, owned or sealed.
  void CF_IMAGE_CHANGE();
  void CF_BIG_FADEOFF();
  void CF_BIG_FADEON();
  void CF_SML_FADEOFF();
  void CF_SML_FADEON();
  void CF_BIG_FADEON_START(float delay);
  void CF_IMAGE_CHANGE_UNLOCK();
  // True when the animal has been collected.
  bool IsAnimalOwned(int n) const;
  // Picture and caption files of an animal by the owned-or-sealed rule.
  std::string AnimalPictureFile(int n) const;
  std::string AnimalCaptionFile(int n) const;

  // ---------------------------------------------------------------------------------------------
  // zukan_music.cpp
  // ---------------------------------------------------------------------------------------------

  // The disc's container and layout.
  void CD_frame_Make();
  // The song caption label.
  void MAKE_SONG_EXP();
  // Plays NOW_SONG_NO when music is on and the song is unlocked.
  void CD_BGM_START(float unused);
  // Button 3: opens or closes the player.
  void PushMusicBtn();
  void StartMusicMode();
  void EndMusicMode();
  void CD_Animation_Start();
  void CF_START_CD_STAR();
  void CD_Animation_Stop();
  void CF_END_CD_DEL();
  // Next and previous song.
  void Push_FF_CD();
  void Push_RR_CD();
  void CD_STOP_START_JUDGE();
  void CD_KAITEN_START();
  void CD_KAITEN_STOP();
  void END_CD_MOVE();
  void FADE_OFF_SONG_EXP();
  void FADE_ON_SONG_EXP();
  void CHG_SONG_EXP();
  // True when the song has been unlocked.
  bool IsSongOpen(int n) const;
  // The caption text of a song: its title when unlocked, its locked text otherwise.
  std::string SongCaption(int n) const;

  // ---------------------------------------------------------------------------------------------
  // zukan_bands.cpp
  // ---------------------------------------------------------------------------------------------

  void makeBackGroung();
  // Bands, stars and the layout values they give; the logo flyby when no movie plays.
  void makeBannerBands();
  void MakeQuorvaneStar();
  void SET_EFF_TEXTURE();
  // Particle effects added to a parent at (x, y) with size c, z-order and end-colour type.
  void Effect_FIRE_BALL_MJ_STAR(float x, float y, float c, int z, int colorType, pv::Node* parent);
  void Effect_FIRE_BALL_MJ_COL(float x, float y, float c, int z, int colorType, pv::Node* parent);
  void Effect_FIRE_BALL_MJ_CD_STAR(float x, float y, float c, int z, int colorType, pv::Node* parent);
  void Effect_ONPU_MJ_CD_STAR_02(float x, float y, float c, int z, int colorType, pv::Node* parent);

  // ---------------------------------------------------------------------------------------------
  // zukan_movie.cpp
  // ---------------------------------------------------------------------------------------------

  void SPECIAL_MOVIE_START();
  void SPECIAL_MOVIE_END();
  void SPECIAL_MOVIE_RESTART();

  // ---------------------------------------------------------------------------------------------
  // zukan_share.cpp
  // ---------------------------------------------------------------------------------------------

  void Push_TWITTER_RAZOV();
  void Push_TWITTER_RAZOV_CHIEN(float unused);
  std::string GetTwitterTxt() const;

  // ---------------------------------------------------------------------------------------------
  // Fields
  // ---------------------------------------------------------------------------------------------

  std::vector<int> TOUCH_TAG_LIST;  // tags of the seven touch areas, in button order
  pv::Size WIN_SIZE;                // window size, taken at the screen build
  pv::KeyValueStore* pUserDefault = nullptr;
  int ASPECT_TYPE = 0;
  int sound_on_flg = 1;
  int bgm_on_flg = 1;
  int setting_lang_type = 2;
  float BNR_BTM_TOP_Y = 0;  // band height, the bottom band's upper edge
  float BNR_TOP_BTM_Y = 0;  // the top band's lower edge
  float BNR_BTM_CY = 0;
  float BNR_TOP_CY = 0;
  float BNR_TOP_H = 0;
  float BTN_ROW_Y = 0;                                     // y of the row of buttons 0 to 4
  pv::NodeRef<pv::Sprite> BTN_BASE_Sp[kButtonCount] = {};  // button holders
  pv::NodeRef<pv::Sprite> BTN_FACE_Sp[kButtonCount] = {};  // their faces
  float BTN_DSP_X[kButtonCount] = {}, BTN_HIDE_X[kButtonCount] = {};
  float BTN_DSP_Y[kButtonCount] = {}, BTN_HIDE_Y[kButtonCount] = {};
  int BTN_PUSH_FLG[kButtonCount] = {};  // a touch began on the button and has not left it
  float UKIYOE_X = 0, UKIYOE_Y = 0;     // centre of the picture, the rays and the disc
  float BTN_MOVE_TIME = 0.6f;
  int ALL_BTN_DISPLAY_FLG = 0;  // 1 shown, 0 hidden or sliding in, -1 hiding for the preview
  int AUTO_MODE_FLG = 0;
  int NOW_ANIMAL_NO = 0;
  int CHG_LOCK_FLG = 0;  // a picture or disc change runs
  float CF_TIME = 0.2f;
  float UKIYOE_SCALE = 1;
  std::unique_ptr<Vesko_Data> pVeskoData;  // this layer's catalogue
  pv::Texture2D* pTexture_STAR_DUST = nullptr;
  pv::Texture2D* pTexture_P_STAR_01 = nullptr;
  pv::Texture2D* pTexture_P_ONPU_03 = nullptr;
  pv::Texture2D* pTexture_P_ONPU_04 = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_1_Sp = nullptr;
  pv::NodeRef<pv::Sprite> SENKOU_LIGHT_2_Sp = nullptr;
  float SENKOU_SCALE = 1;
  int MUSIC_MODE_FLG = 0;  // 1 music player, 0 gallery
  pv::NodeRef<pv::Node> CD_frame = nullptr;
  pv::NodeRef<pv::Sprite> cd_circle_sp = nullptr;  // null while no disc is shown
  pv::NodeRef<pv::Sprite> onpu_sp = nullptr;       // the disc's invisible twin carrying the notes
  float CD_SCALE = 1, CD_SIZE = 600.0f, CD_Y = 0;
  float SONG_EXP_Y1 = 0, SONG_EXP_Y2 = 0;  // the caption lies between these heights
  pv::NodeRef<pv::Node> MAGIC_frame = nullptr;
  int NOW_SONG_NO = 0, SONG_NUM = 0;
  int CD_START_FLG = 0, CD_END_FLG = 0;  // the disc is appearing / disappearing
  float FONT_SIZE = 0;
  int SPECIAL_MOVIE_FLG = 1;  // the opening movie plays at this entry
  int ALL_TOUCH_DISABLE_FLG = 0;
  int SYS_GET_GACHA_CHARA_FLG[kAnimalCount] = {};
  float NOT_OPEN_ALPHA = 255.0f;
  float MAGIC_FUTOUMEI_X = 0, MAGIC_FUTOUMEI_Y = 0, MAGIC_TOUMEI_X = 0, MAGIC_TOUMEI_Y = 0;
  int MAHOJIN_NO = 1;
  float MAHOJIN_FADE_TIME = 1.0f;
  int SYS_SONG_OPEN_FLG[kSongFlagCount] = {};
  float SE_VOLUME = 1.0f, BGM_VOLUME = 0.5f;
  int BGM_VOLUME_LVL = 2, SE_VOLUME_LVL = 4;
  int POP_DONE_FLG = 0;   // the exit has been asked for; a second request is ignored
  int SHARE_NOW_FLG = 0;  // a share's capture runs; another press waits for it

 protected:
  RazovZukan() = default;

 private:
  // Slides every holder to its shown or hidden place in `time`, then calls `end`.
  void SlideButtons(bool shown, float time, void (RazovZukan::*end)());
  // The disc and its note carrier for the current song (turning or grey), put in the container.
  void MakeDisc(bool open, uint8_t opacity);
  // Removes the disc and its note carrier, each if present.
  void RemoveDisc(const char* caller);
  // One song step forward (+1) or back (-1).
  void ChangeSong(int step, const char* caller);
  // The caption label, or null (logged with the caller).
  pv::Node* SongCaptionNode(const char* caller);
  // The animal picture and its caption; false (logged with the caller) when one is missing.
  bool AnimalNodes(const char* caller, pv::Sprite** picture, pv::Sprite** caption);
};

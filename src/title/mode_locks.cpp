// Mode locks: the suit modes open with their nine tiles, the honour reward with seven, the short mode
// with a settled entertainment game. The title is the only writer of the locks.
#include "common/message_ticker.h"
#include "common/play_mode.h"
#include "common/stored_keys.h"
#include "content/texts.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/store.h"
#include "title/vesko_top.h"

namespace {

// Only the value 1 counts as collected.
int Collected(const int* flags, int n) {
  // Flags other than 1 are passed over, so a result equal to n means each of the n tiles is in.
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (flags[i] == 1) ++count;
  return count;
}

}  // namespace

// Opens each lock whose condition is met, in the order suits, honour reward, short mode, and can
// run again at no cost: a lock already at 0 fails its test and is left alone.
void Vesko_Top::READ_GAME_MODE_LOCK() {
  USER_DEFAULT = pv::KeyValueStore::getInstance();
  // Needed further down, where the short mode's message takes its height from WIN_SIZE.
  WIN_SIZE = WinSize();
  pv::KeyValueStore& s = store();
  CollectionFlags::READ_ALL_GACHA_FLG(s);
  // Only this lock is read from the store here; the other four are tested as the members hold
  // them.
  MODE_5_SHORT_LOCK = StoredKeys::readInt(s, StoreKey::MODE_5_SHORT_LOCK);

  struct Suit {
    // A pointer, so that opening the suit changes the title's own member and not a copy in the
    // table.
    int* lock;
    StoreKey key;
    const int* flags;
    int kind;
  };
  const Suit suits[] = {
      {&MODE_1_PIN_LOCK, StoreKey::MODE_1_PIN_LOCK, SYS_G_GACHA_PIN_OPEN_FLG, 1},
      {&MODE_2_MAN_LOCK, StoreKey::MODE_2_MAN_LOCK, SYS_G_GACHA_MAN_OPEN_FLG, 2},
      {&MODE_3_SOU_LOCK, StoreKey::MODE_3_SOU_LOCK, SYS_G_GACHA_SOU_OPEN_FLG, 3},
  };
  for (const Suit& suit : suits) {
    // Eight of nine tiles give 8 and the suit is skipped. Once the lock is 0 the suit is skipped
    // too, so the review request is tried once per unlock.
    if (*suit.lock != 1 || Collected(suit.flags, 9) != 9) continue;
    *suit.lock = 0;
    StoredKeys::writeInt(s, suit.key, 0);
    s.flush();
    pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() suit mode %d opened", suit.kind);
    // Refused while another window is up; the unlock is stored all the same.
    DSP_REVIEW_WINDOW(suit.kind);
  }
  // Seven honour tiles, not nine, and no window or message follows.
  if (MODE_4_JI_HAI_LOCK == 1 && Collected(SYS_G_GACHA_JIHAI_OPEN_FLG, 7) == 7) {
    MODE_4_JI_HAI_LOCK = 0;
    StoredKeys::writeInt(s, StoreKey::MODE_4_JI_HAI_LOCK, 0);
    s.flush();
    pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() honour reward opened");
  }
  // One counted entertainment game is enough: 0 keeps the lock, 1 opens it.
  if (MODE_5_SHORT_LOCK == 1 && StoredKeys::readInt(s, StoreKey::SYS_P_DATA_TOTAL_PLAY_NUM, PLAY_MODE_ENTAME) > 0) {
    MODE_5_SHORT_LOCK = 0;
    StoredKeys::writeInt(s, StoreKey::MODE_5_SHORT_LOCK, 0);
    s.flush();
    pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() short mode opened");
    DSP_TERMINAL_MESSAGE_W(4.5f, 3.0f, 0.7f * WIN_SIZE.height, Text(TextId::notice_title, setting_lang_type),
                           Text(TextId::short_mode_opened, setting_lang_type));
  }
  pv::Log("Vesko_Top::READ_GAME_MODE_LOCK() locks %d %d %d %d %d", MODE_1_PIN_LOCK, MODE_2_MAN_LOCK, MODE_3_SOU_LOCK,
          MODE_4_JI_HAI_LOCK, MODE_5_SHORT_LOCK);
}

pv::Node* Vesko_Top::DSP_TERMINAL_MESSAGE_W(float delayIn, float stay, float y, const std::string& line1,
                                            const std::string& line2) {
  pv::Log("Vesko_Top::DSP_TERMINAL_MESSAGE_W() ============== %s / %s", line1.c_str(), line2.c_str());
  // The callback captures this, so it may run only while the title exists.
  return MessageTicker::showTwoLines(this, delayIn, stay, y, line1, line2,
                                     [this](pv::Node* frame) { DEL_TERMINAL_MESSAGE_W(frame); });
}

void Vesko_Top::DEL_TERMINAL_MESSAGE_W(pv::Node* frame) {
  if (MessageTicker::remove(frame))
    pv::Log("Vesko_Top::DEL_TERMINAL_MESSAGE_W() removed");
  else
    pv::Log("Vesko_Top::DEL_TERMINAL_MESSAGE_W() no frame");
}

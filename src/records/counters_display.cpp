// Spin, hit and ball counters with their live labels on the digit panel. A missing label only
// skips its own text; the counting always happens.
#include "play/vesko_play.h"

#include "platform/label.h"
#include "platform/log.h"
#include "platform/store.h"
#include "records/digit_panel_text.h"

using T = DigitPanelText;

// Null both when no child has the tag and when the child is not a Label, so callers need just one
// test.
pv::Label* VeskoPlay::DigitLabel(int tag) const { return dynamic_cast<pv::Label*>(getChildByTag(tag)); }

void VeskoPlay::ShowDigit(int tag, const std::string& text, int colour) {
  pv::Label* label = DigitLabel(tag);
  if (!label) return;
  label->setString(text);
  // A negative colour keeps the label's present colour and must not reach the table as an index.
  if (colour >= 0) label->setColor(COL3B_TBL[colour]);
}

void VeskoPlay::ShowSadama(int value) {
  pv::Label* sign = DigitLabel(T::kTagSadamaSign);
  pv::Label* number = DigitLabel(T::kTagSadamaNumber);
  // Sign and number change together or not at all, so an old sign never stands before a new
  // number. For -1250 they read "-" and "1250".
  if (!sign || !number) return;
  const T::Sadama s = T::SADAMA_TEXT(value);
  sign->setString(s.sign);
  number->setString(s.number);
  sign->setColor(COL3B_TBL[s.colour]);
  number->setColor(COL3B_TBL[s.colour]);
}

// Hides the PlayRecords method of the same name: the qualified call counts first, then the label
// shows the stored result. Without the qualifier the method would call itself endlessly.
void VeskoPlay::SYS_RENEW_KAITEN_NUM(int mode) {
  PlayRecords::SYS_RENEW_KAITEN_NUM(mode);
  ShowDigit(T::kTagSpins, T::COUNT_TEXT(SYS_DATA_K_NUM[ModeSlot(mode)]), T::kColourSpins);
}

void VeskoPlay::SYS_RENEW_TTL_KAITEN_NUM(int mode) {
  PlayRecords::SYS_RENEW_TTL_KAITEN_NUM(mode);
  ShowDigit(T::kTagTotalSpins, T::COUNT_TEXT(SYS_DATA_TTL_K_NUM[ModeSlot(mode)]), T::kColourSpins);
  // A new total changes the spins per hit, so the probability is redrawn as well.
  SYS_RENEW_ATARI_KAKURITSU(mode);
}

void VeskoPlay::SYS_INIT_KAITEN_NUM(int mode) {
  PlayRecords::SYS_INIT_KAITEN_NUM(mode);
  ShowDigit(T::kTagSpins, T::COUNT_TEXT(SYS_DATA_K_NUM[ModeSlot(mode)]), T::kColourSpins);
}

void VeskoPlay::SYS_RENEW_ATARI_NUM(int mode) {
  PlayRecords::SYS_RENEW_ATARI_NUM(mode);
  ShowDigit(T::kTagHits, T::COUNT_TEXT(SYS_DATA_ATARI_NUM[ModeSlot(mode)]), T::kColourHits);
  SYS_RENEW_ATARI_KAKURITSU(mode);
}

void VeskoPlay::SYS_BONUS_SPIN_END() {
  PlayRecords::SYS_BONUS_SPIN_END();
  ShowDigit(T::kTagSpins, T::COUNT_TEXT(SYS_DATA_K_NUM[ModeSlot(DIN_GAME_MODE)]), T::kColourSpins);
}

void VeskoPlay::SYS_RENEW_KAITEN_RITSU(int mode) {
  SYS_CALC_KAITEN_RITSU(mode);
  ShowDigit(T::kTagRate, T::KAITEN_RITSU_TEXT(KAITEN_RITSU[ModeSlot(mode)]), -1);
}

// Recalculates even when a label is missing, so the stored fraction stays current. With 1000 spins
// and 3 hits it reads 1 over 333; with no hit yet, 0 over 1000.
void VeskoPlay::SYS_RENEW_ATARI_KAKURITSU(int mode) {
  SYS_CALC_ATARI_KAKURITSU(mode);
  const int m = ModeSlot(mode);
  pv::Label* denominator = DigitLabel(T::kTagProbDenominator);
  pv::Label* numerator = DigitLabel(T::kTagProbNumerator);
  // The fraction is shown whole or not at all.
  if (!denominator || !numerator) return;
  numerator->setString(T::COUNT_TEXT(ATARI_KAKURITSU_BUNSHI[m]));
  denominator->setString(T::ATARI_KAKURITSU_TEXT(ATARI_KAKURITSU[m]));
}

// Stores the freshly counted difference before showing it; SYS_RENEW_SADAMA_NUM_ONLY_DSP shows
// without storing.
void VeskoPlay::SYS_RENEW_SADAMA_NUM(int mode) {
  SYS_UPDATE_SADAMA_DATA(mode, CALC_COUNT_TAMA_NUM(mode), 1);
  ShowSadama(SHOWN_SADAMA_NUM(mode));
}

void VeskoPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode) { ShowSadama(SHOWN_SADAMA_NUM(mode)); }

// Shows the bonus counter, which climbs by BONUS_DEDAMA_UNIT per call, instead of
// SHOWN_SADAMA_NUM.
void VeskoPlay::SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode) {
  PlayRecords::SYS_BONUS_COUNT_UP_SADAMA_NUM(mode, BONUS_DEDAMA_UNIT);
  ShowSadama(SYS_DATA_SADAMA_NUM_BONUS[ModeSlot(mode)]);
}

// Redraws the counters without counting; the two rates are recalculated on the way because they
// derive from the counts.
void VeskoPlay::SYS_INIT_DISP_ALL(int mode) {
  const int m = ModeSlot(mode);
  ShowDigit(T::kTagHits, T::COUNT_TEXT(SYS_DATA_ATARI_NUM[m]), T::kColourHits);
  ShowDigit(T::kTagSpins, T::COUNT_TEXT(SYS_DATA_K_NUM[m]), T::kColourSpins);
  ShowDigit(T::kTagTotalSpins, T::COUNT_TEXT(SYS_DATA_TTL_K_NUM[m]), T::kColourSpins);
  SYS_RENEW_ATARI_KAKURITSU(mode);
  ShowSadama(SHOWN_SADAMA_NUM(mode));
  SYS_RENEW_KAITEN_RITSU(mode);
  pv::Log("VeskoPlay::SYS_INIT_DISP_ALL(%d) atari=%d k=%d ttl=%d sadama=%d", mode, SYS_DATA_ATARI_NUM[m],
          SYS_DATA_K_NUM[m], SYS_DATA_TTL_K_NUM[m], SYS_DATA_SADAMA_NUM[m]);
}

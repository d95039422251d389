// The hall clock's texts for the layer's mode and language; the big graph's clock labels show them.
#include "play/vesko_play.h"

std::string VeskoPlay::CALC_TIME_STAMP() { return PlayRecords::CALC_TIME_STAMP(DIN_GAME_MODE); }

std::string VeskoPlay::CALC_TIME_STAMP_REMAIN() {
  return PlayRecords::CALC_TIME_STAMP_REMAIN(DIN_GAME_MODE, setting_lang_type);
}

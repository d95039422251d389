/*
 * Saves and restores the graph history through PlayRecords, in the current mode's slot.
 */
#include "play/vesko_play.h"

#include "platform/store.h"

void VeskoPlay::SAVE_GRAPH_DATA_MJ() { PlayRecords::SAVE_GRAPH_DATA_MJ(store(), ModeSlot(DIN_GAME_MODE)); }

void VeskoPlay::RESTORE_GRAPH_DATA_MJ() { PlayRecords::RESTORE_GRAPH_DATA_MJ(store(), ModeSlot(DIN_GAME_MODE)); }

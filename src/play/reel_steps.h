#pragma once
// One reel's twelve-step speed table and its run state.

// What a reel's control does at its current cell count.
struct ReelCtrl {
  bool reskin;    // re-skin the number tiles to the spin's suit (halfway)
  bool land;      // make the landing jump before this cell
  bool end;       // the cells are done: end the reel instead of moving
  float seconds;  // duration of the next cell when not ending
};

// Step table and counters of one reel, as the play layer's *_LFT, *_CTR and *_RIG fields.
struct ReelSteps {
  float REEL_STEP_TIME[12] = {};   // seconds per cell in each step
  float REEL_STEP_CELL[12] = {};   // cells in each step
  float REEL_STEP_LIMIT[12] = {};  // running sums of the cells; the last is the reel's total
  int REEL_CALC_STEP = 0;          // cell count at which the landing is made
  int REEL_DEC_NUM = 0;            // cells left after the landing
  int REEL_STEP = 0;               // cells moved so far in this spin
  int REEL_RUN_FLG = 0;            // the reel is running
  int REEL_OFST = 0;               // strip offset the strip stands at

  // Fills the table from the cells and seconds per cell of the twelve steps.
  void Fill(const int cells[12], const float seconds[12]);
  // Starts the reel: the cell count restarts; false when it was already running (nothing more to do).
  bool Start();
  // The control's decision at the current cell count.
  ReelCtrl Decide() const;
  // The reel's total cells.
  int TotalCells() const;
  // Seconds the reel runs through all its cells.
  double RunSeconds() const;
};

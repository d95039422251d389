/*
 * Turns one tune layer into a normalized stereo track: settings are chosen, Compose writes a score
 * of timed events, and RenderEvent synthesizes them one by one into shared buffers before echo and
 * gain are applied. Time goes from sixteenth steps through StepTime to seconds and then to
 * samples; pitch goes from a scale index to semitones, a MIDI number and hertz. One generator
 * serves the settings and then the score, so the order of its draws is part of the result: adding
 * or removing a draw changes what follows it. Rendering uses a separate seed per event and does
 * not disturb that sequence.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dsp.h"

namespace sg {
namespace {

// How a style plays: rhythm palette of the melody, drum, bass and chord patterns.
struct Style {
  // Matched against the recipe. Compose also tests for "jingle" and "alarm", and RenderEvent for
  // "chip" and "rock", so renaming a style changes how it plays.
  const char* name;
  int beats;                        // per bar
  std::vector<const char*> rhythm;  // one beat of melody: x onset, - hold, r rest
  // This pattern and the snare, hat and bass ones are indexed by step up to beats * 4, so they
  // need that many characters: 16 for four beats, 12 for the waltz.
  const char* kick;                 // one bar of sixteenths
  const char* snare;
  const char* hat;   // x closed, o open
  const char* bass;  // R root, O octave, F fifth, W walking, - hold
  char chords;       // S sustained, A arpeggio, P power stabs, O off-beat stabs, W waltz, C comping
  bool swing;
  // Snaps every melody note to the chord, not just the notes that start on a beat.
  bool chordTonesOnly;
};

// The order matters: a recipe without a style draws from the first seven entries, so alarm,
// fanfare and jingle have to be asked for by name. Listing a rhythm twice, as ballad does with
// "x---", doubles its odds.
const Style kStyles[] = {
    {"pop",
     4,
     {"x-x-", "x---", "x-xx", "--x-", "x--x", "xxx-"},
     "x-------x-x-----",
     "----x-------x---",
     "x-x-x-x-x-x-x-x-",
     "R-R-R-R-R-R-F-O-",
     'S',
     false,
     false},
    {"chip",
     4,
     {"x-x-", "xxxx", "x-xx", "x---", "xx-x"},
     "x-------x-------",
     "----x-------x---",
     "x-xxx-xxx-xxx-xx",
     "R-O-R-O-R-O-R-O-",
     'A',
     false,
     false},
    {"rock",
     4,
     {"x-x-", "x---", "xxx-", "x-xx", "x--x"},
     "x-----x-x-x-----",
     "----x-------x---",
     "x-x-x-x-x-x-x-o-",
     "R-R-R-R-R-R-R-R-",
     'P',
     false,
     false},
    {"march",
     4,
     {"x--x", "x---", "x-x-", "x-xx"},
     "x-------x-------",
     "x---x-xxx---x-xx",
     "----------------",
     "R---F---R---F---",
     'O',
     false,
     false},
    {"ballad",
     4,
     {"x---", "----", "x-x-", "--x-", "x--x", "x---"},
     "x---------x-----",
     "--------x-------",
     "x---x---x---x---",
     "R-----------F---",
     'S',
     false,
     false},
    {"waltz",
     3,
     {"x---", "x-x-", "x---", "xxx-"},
     "x-----------",
     "------------",
     "----x---x---",
     "R-----------",
     'W',
     false,
     false},
    {"swing",
     4,
     {"x-x-", "x---", "--x-", "x-xx"},
     "x-------x-------",
     "----x-------x---",
     "o---o-x-o---o-x-",
     "W---W---W---W---",
     'C',
     true,
     false},
    {"alarm",
     4,
     {"x---"},
     "x---x---x---x---",
     "----x-------x---",
     "--x---x---x---x-",
     "RRRRRRRRRRRRRRRR",
     'S',
     false,
     false},
    {"fanfare",
     4,
     {"xxx-", "x---", "x-x-", "x---", "x-xx"},
     "x-------x-------",
     "------------xxxx",
     "----------------",
     "R---F---R---F---",
     'S',
     false,
     true},
    {"jingle",
     4,
     {"x-x-"},
     "x---------------",
     "----------------",
     "----------------",
     "R---------------",
     'S',
     false,
     true},
};

// Both tables hold semitones above the tonic. They are separate because stacking thirds needs
// seven degrees, while a pentatonic tune sings only five notes.
struct Mode {
  const char* name;
  int chord[7];   // the scale chords are stacked from
  int melody[7];  // the notes the tune sings
  // Entries of melody beyond this count are filler and are not read.
  int melodyCount;
  // Selects the table of chord progressions.
  bool minor;
};

const Mode kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}, {0, 2, 4, 5, 7, 9, 11}, 7, false},
    {"minor", {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 10}, 7, true},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}, {0, 2, 3, 5, 7, 8, 11}, 7, true},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}, {0, 2, 3, 5, 7, 9, 10}, 7, true},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}, {0, 2, 4, 6, 7, 9, 11}, 7, false},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}, {0, 1, 3, 5, 7, 8, 10}, 7, true},
    {"penta", {0, 2, 4, 5, 7, 9, 11}, {0, 2, 4, 7, 9}, 5, false},
    {"minpenta", {0, 2, 3, 5, 7, 8, 10}, {0, 3, 5, 7, 10}, 5, true},
};

// Each row gives four bars as zero-based scale degrees: {0, 4, 5, 3} in major is I, V, vi, IV.
const int kMajorProgs[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {3, 4, 2, 5}, {0, 3, 4, 3}, {5, 3, 0, 4}, {0, 2, 3, 4}};
const int kMinorProgs[][4] = {{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 5, 3, 4}, {0, 6, 5, 4}, {0, 3, 4, 0}};

const char* kWaveNames[] = {"square", "pulse", "saw", "tri", "bell", "organ", "sine"};

enum class Inst { kLead, kBass, kPad, kArp, kStab, kKick, kSnare, kHat, kOpenHat, kCrash };

// One sounding event of the score.
struct Event {
  Inst inst;
  double start;  // seconds
  double dur;    // seconds
  // Drums pass 0 here, as their pitch is fixed in RenderEvent.
  int midi;
  double vel;
  double pan;        // -1 left .. 1 right
  int fromMidi = 0;  // glide start for the lead, 0 for none
};

// Everything the renderer needs about the piece.
struct Piece {
  const Style* style;
  const Mode* mode;
  int root;  // MIDI of the tonic in the bass octave
  double bpm;
  int bars;
  Wave lead;
  std::vector<Event> events;
};

// Semitone of a chord-scale degree counted from the tonic, degrees past 6 climbing octaves.
int ChordDegree(const Mode& m, int d) {
  // Division is rounded down so negative degrees work: in major, d = -1 gives octave -1 and index
  // 6, so 11 - 12 = -1. Going up, d = 8 gives 2 + 12 = 14.
  int oct = d >= 0 ? d / 7 : -((-d + 6) / 7);
  return m.chord[((d % 7) + 7) % 7] + 12 * oct;
}

// Works like ChordDegree, but an octave is melodyCount steps: in penta, idx 7 is octave 1 and
// index 2, so 4 + 12 = 16. An idx equal to melodyCount is the tonic one octave up.
int MelodyNote(const Mode& m, int idx) {
  int n = m.melodyCount;
  int oct = idx >= 0 ? idx / n : -((-idx + n - 1) / n);
  return m.melody[((idx % n) + n) % n] + 12 * oct;
}

// Tests pitch classes, so the octave does not matter. The triad is every other degree: in major,
// degree 4 gives 7, 11 and 14, and semis 2 belongs because 14 - 2 is a whole octave. The second
// modulo handles negative differences.
bool InChord(const Mode& m, int chordDeg, int semis) {
  for (int k = 0; k < 3; ++k) {
    if (((ChordDegree(m, chordDeg + 2 * k) - semis) % 12 + 12) % 12 == 0) return true;
  }
  return false;
}

// Nearest melody index to idx whose note belongs to the chord.
int SnapToChord(const Mode& m, int chordDeg, int idx) {
  // The lower side is tried first, so a tie goes down: in major over chord 0, idx 8 returns 7
  // although 9 fits as well. If nothing matches, idx comes back unchanged.
  for (int r = 0; r < m.melodyCount; ++r) {
    if (InChord(m, chordDeg, MelodyNote(m, idx - r))) return idx - r;
    if (InChord(m, chordDeg, MelodyNote(m, idx + r))) return idx + r;
  }
  return idx;
}

// A melody note on the sixteenth grid of the whole piece.
struct Cell {
  // Counted from the start of the phrase; the bar offset is added when the notes are emitted.
  int step;
  int len;
  // Index for MelodyNote, 0 until SingPhrase fills it in.
  int idx;
};

// A two-bar rhythm: onsets and lengths in sixteenths.
std::vector<Cell> MakeRhythm(const Style& st, Rng& rng) {
  std::string grid;
  int beatsTotal = 2 * st.beats;
  for (int b = 0; b < beatsTotal; ++b) {
    // The draw is made for the last beat too and then replaced; skipping it would shift the random
    // choices that follow.
    const char* p = st.rhythm[rng.below(static_cast<int>(st.rhythm.size()))];
    if (b == beatsTotal - 1) p = "x---";  // land on a held note
    grid += p;
  }
  // An onset on the first step means there is at least one cell and the phrase does not open with
  // a gap.
  grid[0] = 'x';
  std::vector<Cell> cells;
  // A hold lengthens the previous note even across a beat: "x---" followed by "--x-" gives one
  // note of 6 steps and one of 2.
  for (int s = 0; s < static_cast<int>(grid.size()); ++s) {
    if (grid[s] == 'x') {
      cells.push_back({s, 1, 0});
    } else if (grid[s] == '-' && !cells.empty() && cells.back().step + cells.back().len == s) {
      cells.back().len++;
    }
  }
  return cells;
}

// Gives pitches to a rhythm; `ending` is the chord degree the last note must sit on (-1 for any).
void SingPhrase(const Piece& pc, Rng& rng, std::vector<Cell>& cells, const int* chordOfBar, int stepsPerBar, int& idx,
                int ending) {
  // The caller's idx is updated in place, so the next phrase goes on from where this one stopped.
  // chordOfBar needs an entry for each bar the cells reach.
  const Mode& m = *pc.mode;
  int n = m.melodyCount;
  for (size_t j = 0; j < cells.size(); ++j) {
    Cell& c = cells[j];
    int chord = chordOfBar[c.step / stepsPerBar];
    int move = rng.below(5) - 2;
    if (rng.uniform() < 0.12) move *= 2;  // an occasional leap
    idx += move;
    bool strong = c.step % 4 == 0;
    if (strong || pc.style->chordTonesOnly) idx = SnapToChord(m, chord, idx);
    // Pulls the line back toward the middle register: with seven notes, an index below 5 goes up
    // by two and one above 16 goes down by three.
    if (idx < n - 2) idx += 2;
    if (idx > 2 * n + 2) idx -= 3;
    if (j + 1 == cells.size() && ending >= 0) {
      // Land on the root of the ending chord, in the middle register.
      int target = 0;
      // The scan starts at n - 2, which is at least 3, so 0 can stand for "not found". The strict
      // comparison keeps the lower of two equally near notes.
      for (int k = n - 2; k <= 2 * n + 2; ++k) {
        if (((MelodyNote(m, k) - ChordDegree(m, ending)) % 12 + 12) % 12 == 0 &&
            std::abs(k - idx) < std::abs(target - idx)) {
          target = k;
        }
      }
      // A five-note scale may lack the root: penta has no semitone 5, the root of degree 3, and
      // then the note stays where it was.
      if (target != 0) idx = target;
    }
    c.idx = idx;
  }
}

// Swing moves only the steps inside a beat, so beats and bars line up in both feels. At 120 bpm
// step 6 falls at 0.75 s straight and about 0.83 s swung.
double StepTime(const Piece& pc, int step) {
  double beat = 60.0 / pc.bpm;
  int b = step / 4, s = step % 4;
  static const double kStraight[] = {0.0, 0.25, 0.5, 0.75};
  static const double kSwung[] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 5.0 / 6.0};
  return (b + (pc.style->swing ? kSwung[s] : kStraight[s])) * beat;
}

// Needs style, mode, root, bpm and bars to be set and valid, and appends the events to pc. Events
// are grouped by part, not sorted by time, which is fine because the renderer places each by its
// own start.
void Compose(Piece& pc, Rng& rng) {
  const Style& st = *pc.style;
  const Mode& m = *pc.mode;
  int stepsPerBar = st.beats * 4;
  double stepSec = 60.0 / pc.bpm / 4.0;
  int totalBars = pc.bars;
  bool jingle = std::strcmp(st.name, "jingle") == 0;
  bool alarm = std::strcmp(st.name, "alarm") == 0;

  // Harmony: one chord per bar, two progressions for the two kinds of section.
  std::vector<int> chordOfBar(totalBars, 0);
  const int(*progs)[4] = m.minor ? kMinorProgs : kMajorProgs;
  // These counts must match the number of rows in the two progression tables.
  int progCount = m.minor ? 5 : 6;
  int progA = rng.below(progCount);
  // The offset runs from 1 to progCount - 1, so B differs from A: with six rows, progA 4 and a
  // draw of 3 give (4 + 1 + 3) % 6 = 2.
  int progB = (progA + 1 + rng.below(progCount - 1)) % progCount;
  // Section letters per four bars: A A' B A', with a final two-bar cadence when bars is not a multiple of 4.
  std::vector<char> form;
  int sections = totalBars / 4;
  for (int s = 0; s < sections; ++s) {
    // Four sections give A A B A, three give A B A, and five give A A B B A.
    bool b = sections <= 3 ? s == 1 : (s % 4 == 2 || (sections == 5 && s == 3));
    form.push_back(b ? 'B' : 'A');
  }
  for (int b = 0; b < sections * 4; ++b) {
    const int* prog = progs[form[b / 4] == 'B' ? progB : progA];
    chordOfBar[b] = prog[b % 4];
  }
  // Bars left over after the last full section sit on degree 4 and the very last on the tonic: of
  // 18 bars, bar 17 gets 4 and bar 18 gets 0.
  for (int b = sections * 4; b < totalBars; ++b) chordOfBar[b] = (b == totalBars - 1) ? 0 : 4;
  if (jingle) {
    chordOfBar.assign(totalBars, 0);
  } else if (!form.empty()) {
    // The last section closes on the tonic so the loop returns home.
    chordOfBar[sections * 4 - 1] = (totalBars == sections * 4) ? 4 : chordOfBar[sections * 4 - 1];
  }

  auto add = [&](Inst inst, double start, double dur, int midi, double vel, double pan, int from = 0) {
    pc.events.push_back({inst, start, dur, midi, vel, pan, from});
  };
  // Two octaves above the bass root; melody semitones are added to this.
  int leadBase = pc.root + 24;

  // Melody.
  if (alarm) {
    for (int b = 0; b < totalBars; ++b) {
      // Two half-bar slides: the first falls from 8 to 7 semitones above leadBase, the second
      // rises from 7 to 8, or to 11 in every other bar.
      for (int h = 0; h < 2; ++h) {
        int hi = leadBase + 7 + (h == 1 ? 1 : 0) + (b % 2 == 1 && h == 1 ? 3 : 0);
        int from = leadBase + 7 + (h == 0 ? 1 : 0);
        add(Inst::kLead, StepTime(pc, b * stepsPerBar + h * 8), 8 * stepSec * 0.95, hi, 0.9, -0.15, from);
      }
    }
  } else if (jingle) {
    // Rising arpeggio through the tonic chord, then a held top note.
    int idx = SnapToChord(m, 0, m.melodyCount);
    for (int k = 0; k < 8; ++k) {
      add(Inst::kLead, StepTime(pc, k * 2), 2 * stepSec * 0.9, leadBase + MelodyNote(m, idx), 0.9, -0.15);
      idx = SnapToChord(m, 0, idx + 1);
      if (MelodyNote(m, idx) > 24) idx = SnapToChord(m, 0, idx - m.melodyCount);
    }
    // Starts as bar two begins, after eight notes of two steps each, and lasts 1.2 bars so that it
    // rings past the bar line.
    add(Inst::kLead, StepTime(pc, stepsPerBar), stepsPerBar * stepSec * 1.2, leadBase + 12, 1.0, -0.15);
  } else {
    std::vector<Cell> rhythmA = MakeRhythm(st, rng);
    std::vector<Cell> rhythmB = MakeRhythm(st, rng);
    std::vector<Cell> singA1, singA2, singB1, singB2;
    // Starts between the tonic an octave up and about half an octave above it; for seven notes
    // that is index 7 to 10.
    int idx = m.melodyCount + rng.below(m.melodyCount / 2 + 1);
    int chordsA[2], chordsA2[2], chordsB[2], chordsB2[2];
    const int* pa = progs[progA];
    const int* pb = progs[progB];
    chordsA[0] = pa[0];
    chordsA[1] = pa[1];
    chordsA2[0] = pa[2];
    chordsA2[1] = pa[3];
    chordsB[0] = pb[0];
    chordsB[1] = pb[1];
    chordsB2[0] = pb[2];
    chordsB2[1] = pb[3];
    // Both halves of a section share one rhythm and differ in pitch. The four calls also share idx
    // and the generator, so their order shapes the tune.
    singA1 = rhythmA;
    SingPhrase(pc, rng, singA1, chordsA, stepsPerBar, idx, -1);
    singA2 = rhythmA;
    SingPhrase(pc, rng, singA2, chordsA2, stepsPerBar, idx, -1);
    singB1 = rhythmB;
    SingPhrase(pc, rng, singB1, chordsB, stepsPerBar, idx, -1);
    singB2 = rhythmB;
    SingPhrase(pc, rng, singB2, chordsB2, stepsPerBar, idx, 4);
    auto emit = [&](const std::vector<Cell>& cells, int barOffset, double vel) {
      for (const Cell& c : cells) {
        int step = barOffset * stepsPerBar + c.step;
        // The length comes from two StepTime values so that it follows the swing; the factor 0.88
        // leaves a small gap before the next note.
        double end = StepTime(pc, step + c.len);
        double start = StepTime(pc, step);
        add(Inst::kLead, start, (end - start) * 0.88, leadBase + MelodyNote(m, c.idx), vel, -0.15);
      }
    };
    for (int s = 0; s < sections; ++s) {
      bool last = s + 1 == sections;
      if (form[s] == 'A') {
        emit(singA1, s * 4, 0.9);
        // Works on a copy, leaving singA2 intact for other A sections. In A A B A the second and
        // fourth sections get a newly sung ending, while the first keeps the stored one.
        std::vector<Cell> second = singA2;
        if (last || (s + 1 < sections && form[s + 1] == 'B')) {
          // The answer phrase closes on the chord of its bar.
          int endChord = chordOfBar[s * 4 + 3];
          SingPhrase(pc, rng, second, &chordOfBar[s * 4 + 2], stepsPerBar, idx, endChord);
        }
        emit(second, s * 4 + 2, 0.85);
      } else {
        emit(singB1, s * 4, 0.9);
        emit(singB2, s * 4 + 2, 0.85);
      }
    }
    if (totalBars > sections * 4) {
      std::vector<Cell> cadence = rhythmA;
      SingPhrase(pc, rng, cadence, &chordOfBar[sections * 4], stepsPerBar, idx, 0);
      emit(cadence, sections * 4, 0.9);
    }
  }

  // Chords, bass and drums, bar by bar.
  for (int b = 0; b < totalBars; ++b) {
    int chord = chordOfBar[b];
    int barStep = b * stepsPerBar;
    double barStart = StepTime(pc, barStep);
    double barLen = StepTime(pc, barStep + stepsPerBar) - barStart;
    int tones[3];
    // Root, third and fifth of the bar's chord, one octave above the bass root.
    for (int k = 0; k < 3; ++k) tones[k] = pc.root + 12 + ChordDegree(m, chord + 2 * k);
    bool finalBar = jingle && b == totalBars - 1;
    char chordStyle = finalBar ? 'S' : st.chords;
    double padLen = finalBar ? barLen * 1.5 : barLen;
    switch (chordStyle) {
      case 'S':
        for (int k = 0; k < 3; ++k) add(Inst::kPad, barStart, padLen, tones[k], 0.8, -0.6 + 0.6 * k);
        break;
      case 'A':
        for (int s = 0; s < stepsPerBar; ++s) {
          // Six-step figure: three chord tones, then the same three an octave higher. It restarts
          // with each bar.
          int t = tones[s % 3] + (s % 6 >= 3 ? 12 : 0);
          add(Inst::kArp, StepTime(pc, barStep + s), stepSec * 0.7, t, 0.7, 0.5);
        }
        break;
      case 'P':
        // Plays the root and the note 7 semitones above it on opposite sides, leaving out the
        // third, so the stabs sound neither major nor minor.
        for (int s = 0; s < stepsPerBar; s += 2) {
          double at = StepTime(pc, barStep + s);
          add(Inst::kStab, at, stepSec * 1.6, tones[0], 0.8, -0.4);
          add(Inst::kStab, at, stepSec * 1.6, tones[0] + 7, 0.7, 0.4);
        }
        break;
      case 'O':
        // Steps 2, 6, 10 and 14, halfway between the beats.
        for (int s = 2; s < stepsPerBar; s += 4) {
          for (int k = 0; k < 3; ++k)
            add(Inst::kStab, StepTime(pc, barStep + s), stepSec * 1.5, tones[k], 0.7, -0.5 + 0.5 * k);
        }
        break;
      case 'W':
        // Beats two and three of the waltz; the bass has beat one.
        for (int s = 4; s < stepsPerBar; s += 4) {
          for (int k = 0; k < 3; ++k)
            add(Inst::kStab, StepTime(pc, barStep + s), stepSec * 3, tones[k], 0.7, -0.5 + 0.5 * k);
        }
        break;
      case 'C':
        // Steps 4 and 12, that is beats two and four.
        for (int s = 4; s < stepsPerBar; s += 8) {
          for (int k = 0; k < 3; ++k)
            add(Inst::kStab, StepTime(pc, barStep + s), stepSec * 2.5, tones[k], 0.6, -0.5 + 0.5 * k);
        }
        break;
    }
    // Bass.
    int nextRoot = pc.root + ChordDegree(m, chordOfBar[(b + 1) % totalBars]) % 12;
    int rootNote = pc.root + ChordDegree(m, chord) % 12;
    const char* bp = finalBar ? "R---------------" : st.bass;
    int walk = 0;
    for (int s = 0; s < stepsPerBar; ++s) {
      char c = bp[s];
      if (c == '-' || c == '.') continue;
      // The holds after a letter belong to its note: "R---F---" gives two notes of four steps
      // each.
      int len = 1;
      while (s + len < stepsPerBar && bp[s + len] == '-') ++len;
      int note = rootNote;
      if (c == 'O') note += 12;
      if (c == 'F') note += 7;
      if (c == 'W') {
        // Walking line: root, third, fifth, then a step toward the next root.
        static const int kWalk[] = {0, 2, 4};
        note =
            walk < 3 ? pc.root + ChordDegree(m, chord + kWalk[walk]) % 12 : nextRoot + (rng.uniform() < 0.5 ? 1 : -1);
        // The modulo can drop a chord tone under its root: in major on degree 4 the root is 7 and
        // the fifth wraps from 14 to 2, so it is raised back to 14.
        if (note < rootNote) note += 12;
        ++walk;
      }
      double start = StepTime(pc, barStep + s);
      double end = StepTime(pc, barStep + s + len);
      add(Inst::kBass, start, (end - start) * (finalBar ? 1.5 : 0.9), note, 0.9, 0.0);
    }
    // Drums; a fill on the last beat of every fourth bar.
    bool fill = (b % 4 == 3) && !jingle;
    for (int s = 0; s < stepsPerBar; ++s) {
      double at = StepTime(pc, barStep + s);
      if (st.kick[s] == 'x') add(Inst::kKick, at, 0.35, 0, 1.0, 0.0);
      // In the fill's four steps the even ones are struck for certain and the odd ones half the
      // time.
      bool snare = st.snare[s] == 'x' || (fill && s >= stepsPerBar - 4 && (s % 2 == 0 || rng.uniform() < 0.5));
      if (snare) add(Inst::kSnare, at, 0.2, 0, s % 4 == 0 ? 0.9 : 0.6, 0.1);
      if (st.hat[s] == 'x') add(Inst::kHat, at, 0.05, 0, s % 4 == 0 ? 0.8 : 0.5, 0.45);
      if (st.hat[s] == 'o') add(Inst::kOpenHat, at, 0.3, 0, 0.6, 0.45);
    }
    if (b % 8 == 0 || finalBar) add(Inst::kCrash, barStart, 1.4, 0, b == 0 || finalBar ? 0.9 : 0.6, -0.3);
    if (finalBar) add(Inst::kKick, barStart, 0.5, 0, 1.0, 0.0);
  }
}

// Where an event's samples land: wrapped inside a loop, or appended after a jingle.
struct Mixer {
  std::vector<double>& left;
  std::vector<double>& right;
  size_t loopLen;  // 0 when the tune does not loop
  void add(size_t i, double v, double pan) {
    if (loopLen) i %= loopLen;
    if (i >= left.size()) return;
    // Equal-power panning: the squares of l and r add up to 1, so loudness holds as a sound moves.
    // The centre gives about 0.71 on each side.
    double l = std::sqrt(0.5 * (1.0 - pan)), r = std::sqrt(0.5 * (1.0 + pan));
    left[i] += v * l;
    right[i] += v * r;
  }
};

// The release scales whatever level the note has reached, so a note shorter than attack plus decay
// does not jump. It hits zero at dur + r, which is where the pitched instruments stop. With d = 0
// the decay branch is not entered, so nothing divides by zero.
double Adsr(double t, double dur, double a, double d, double s, double r) {
  double e;
  if (t < a) {
    e = t / a;
  } else if (t < a + d) {
    e = 1.0 - (1.0 - s) * (t - a) / d;
  } else {
    e = s;
  }
  if (t > dur) e *= std::max(0.0, 1.0 - (t - dur) / r);
  return e;
}

// Adds the event to the mix and, when send is given, the same signal unpanned to the echo input.
// Both wrap at the loop length, so a note ringing over the end is heard at the start.
void RenderEvent(const Piece& pc, const Event& ev, int rate, uint64_t seed, Mixer& mix, std::vector<double>* send) {
  size_t start = static_cast<size_t>(std::llround(ev.start * rate));
  bool chip = std::strcmp(pc.style->name, "chip") == 0;
  Rng rng(seed);
  auto out = [&](int i, double v) {
    mix.add(start + i, v, ev.pan);
    if (send) {
      size_t j = start + i;
      if (mix.loopLen) j %= mix.loopLen;
      if (j < send->size()) (*send)[j] += v;
    }
  };
  switch (ev.inst) {
    case Inst::kLead: {
      double rel = 0.08;
      int n = static_cast<int>((ev.dur + rel) * rate);
      // The bell is a sine with two decaying partials added below, at 2.76 and 5.4 times the
      // pitch.
      Osc osc(pc.lead == Wave::kBell ? Wave::kSine : pc.lead);
      Svf lp;
      lp.set(pc.lead == Wave::kSaw ? 3000.0 : 4500.0, 0.7, rate);
      double target = MidiHz(ev.midi);
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = target;
        if (ev.fromMidi) {
          // The glide takes the first 60 percent of the note and is linear in semitones, not
          // hertz.
          double g = std::min(1.0, t / (ev.dur * 0.6));
          hz = MidiHz(ev.fromMidi + (ev.midi - ev.fromMidi) * g);
        }
        // Vibrato of 0.2 semitone at 5.5 Hz, only once a note has lasted 0.15 s, so short notes
        // stay steady.
        if (t > 0.15) hz *= std::pow(2.0, 0.2 * std::sin(2.0 * kPi * 5.5 * t) / 12.0);
        double y;
        double env;
        if (pc.lead == Wave::kBell) {
          y = osc.next(hz, rate) + 0.35 * std::sin(2.0 * kPi * hz * 2.76 * t) * std::exp(-6.0 * t) +
              0.2 * std::sin(2.0 * kPi * hz * 5.4 * t) * std::exp(-12.0 * t);
          env = std::exp(-2.5 * t) * Adsr(t, ev.dur, 0.003, 0.0, 1.0, rel);
        } else {
          y = osc.next(hz, rate);
          env = Adsr(t, ev.dur, 0.006, 0.1, 0.65, rel);
        }
        // Waves with few overtones sound quieter at the same amplitude and get more gain.
        double gain = pc.lead == Wave::kSine || pc.lead == Wave::kTri || pc.lead == Wave::kBell ? 0.42 : 0.26;
        out(i, gain * ev.vel * env * lp.lowpass(y));
      }
      break;
    }
    case Inst::kBass: {
      double rel = 0.04;
      int n = static_cast<int>((ev.dur + rel) * rate);
      Wave w = chip ? Wave::kTri : (std::strcmp(pc.style->name, "rock") == 0 ? Wave::kSaw : Wave::kSquare);
      Osc osc(w), sub(Wave::kSine);
      Svf lp;
      lp.set(chip ? 3000.0 : 650.0, 0.9, rate);
      double hz = MidiHz(ev.midi);
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        // The sine at the same pitch bypasses the filter, so the fundamental stays strong.
        double y = lp.lowpass(osc.next(hz, rate)) + 0.5 * sub.next(hz, rate);
        out(i, 0.3 * ev.vel * Adsr(t, ev.dur, 0.003, 0.15, 0.7, rel) * y);
      }
      break;
    }
    case Inst::kPad: {
      double rel = 0.25;
      int n = static_cast<int>((ev.dur + rel) * rate);
      // Random start phases keep the voices of a chord from starting in step. The detuning makes
      // them beat slowly: around 220 Hz the two saws are 1.32 Hz apart.
      Osc a(Wave::kSaw, rng.uniform()), b(Wave::kSaw, rng.uniform());
      Svf lp;
      lp.set(1400.0, 0.6, rate);
      double hz = MidiHz(ev.midi);
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double y = lp.lowpass(a.next(hz * 1.003, rate) + b.next(hz * 0.997, rate));
        out(i, 0.05 * ev.vel * Adsr(t, ev.dur, 0.08, 0.3, 0.8, rel) * y);
      }
      break;
    }
    case Inst::kArp:
    case Inst::kStab: {
      double rel = 0.03;
      int n = static_cast<int>((ev.dur + rel) * rate);
      Osc osc(ev.inst == Inst::kArp ? Wave::kPulse : Wave::kSaw);
      Svf lp;
      lp.set(ev.inst == Inst::kArp ? 5000.0 : 2200.0, 0.7, rate);
      double hz = MidiHz(ev.midi);
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        out(i, 0.09 * ev.vel * Adsr(t, ev.dur, 0.002, 0.08, 0.5, rel) * lp.lowpass(osc.next(hz, rate)));
      }
      break;
    }
    case Inst::kKick: {
      int n = static_cast<int>(ev.dur * rate);
      double phase = 0.0;
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = 45.0 + 110.0 * std::exp(-t / 0.03);
        // The pitch falls from 155 Hz toward 45, so phase is summed sample by sample; the sine of
        // hz * t would bend the sweep wrongly.
        phase += hz / rate;
        double y = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.12);
        if (t < 0.002) y += 0.3 * rng.bipolar();
        // The decay has not reached silence when the event ends, so the last 10 ms fade out to
        // avoid a click.
        out(i, 0.55 * ev.vel * y * std::min(1.0, (ev.dur - t) / 0.01));
      }
      break;
    }
    case Inst::kSnare:
    case Inst::kHat:
    case Inst::kOpenHat:
    case Inst::kCrash: {
      int n = static_cast<int>(ev.dur * rate);
      OnePole hp;
      double hpHz = ev.inst == Inst::kSnare ? 900.0 : ev.inst == Inst::kCrash ? 3500.0 : 7000.0;
      hp.setCutoff(hpHz, rate);
      double decay = ev.inst == Inst::kSnare     ? 0.07
                     : ev.inst == Inst::kHat     ? 0.018
                     : ev.inst == Inst::kOpenHat ? 0.1
                                                 : 0.45;
      double level = ev.inst == Inst::kSnare ? 0.32 : ev.inst == Inst::kCrash ? 0.12 : 0.11;
      double held = 0.0;
      // At 44100 Hz the chip kit holds each random value for 44100 / 9000 + 1 = 5 samples.
      int hold = chip ? rate / 9000 + 1 : 1;  // coarse noise for the 8-bit kit
      double phase = 0.0;
      for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        if (i % hold == 0) held = rng.bipolar();
        double y = hp.highpass(held) * std::exp(-t / decay);
        // A 185 Hz tone under the noise gives the snare its body; it dies away sooner than the
        // noise.
        if (ev.inst == Inst::kSnare) {
          phase += 185.0 / rate;
          y += 0.6 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.04);
        }
        out(i, level * ev.vel * y * std::min(1.0, (ev.dur - t) / 0.005));
      }
      break;
    }
  }
}

// Returns a pointer into the table itself, which lives as long as the program, so Piece can keep
// it. An unknown name gives null.
template <typename T, size_t N>
const T* FindByName(const T (&table)[N], const std::string& name) {
  for (const T& t : table) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

}  // namespace

bool RenderTune(const Layer& layer, const std::string& name, bool loop, int rate, Tune* out, std::string* error) {
  if (layer.type != "tune") {
    *error = "music needs a tune recipe, got " + layer.type;
    return false;
  }
  uint64_t seed = HashName(layer.str("seed", name));
  // The default arguments below are evaluated even when the recipe supplies the value, so the
  // draws stay in step: setting the key, for example, does not change which lead an unnamed choice
  // gets.
  Rng pick(seed);
  Piece pc;
  // Anything the recipe leaves out is drawn from the name.
  std::string styleName = layer.str("style", kStyles[pick.below(7)].name);
  pc.style = FindByName(kStyles, styleName);
  std::string modeName = layer.str("scale", kModes[pick.below(8)].name);
  pc.mode = FindByName(kModes, modeName);
  static const char* kKeys[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  int pcKey = 0;
  std::string key = layer.str("key", kKeys[pick.below(12)]);
  bool keyOk = ParsePitchClass(key, &pcKey);
  pc.root = 36 + pcKey;  // bass octave
  // Folds the upper keys down so the root stays between 30 and 41: B would be 47 and becomes 35.
  if (pc.root > 41) pc.root -= 12;
  pc.bpm = layer.num("bpm", 100 + pick.below(60));
  pc.bars = static_cast<int>(layer.num("bars", 16));
  std::string leadName = layer.str("lead", kWaveNames[pick.below(7)]);
  bool leadOk = ParseWave(leadName, &pc.lead);
  out->quality = layer.num("q", 0.3);
  std::vector<std::string> problems = layer.problems();
  if (!pc.style) problems.push_back("tune: unknown style " + styleName);
  if (!pc.mode) problems.push_back("tune: unknown scale " + modeName);
  if (!keyOk) problems.push_back("tune: unknown key " + key);
  if (!leadOk) problems.push_back("tune: unknown lead " + leadName);
  // The limits also keep the buffers bounded and the echo delay above zero, which the ring
  // buffer's modulo needs.
  if (pc.bpm < 40 || pc.bpm > 300 || pc.bars < 1 || pc.bars > 200) problems.push_back("tune: bpm or bars out of range");
  if (!problems.empty()) {
    *error = problems.front();
    return false;
  }

  Compose(pc, pick);
  double seconds = pc.bars * pc.style->beats * 60.0 / pc.bpm;
  size_t loopLen = static_cast<size_t>(std::llround(seconds * rate));
  // A one-shot gets 1.6 s after its last bar for notes and echoes to die away. A loop gets no
  // extra room, as its tails wrap round.
  size_t total = loop ? loopLen : loopLen + static_cast<size_t>(1.6 * rate);
  std::vector<double> left(total, 0.0), right(total, 0.0), send(total, 0.0);
  Mixer mix{left, right, loop ? loopLen : 0};
  for (size_t k = 0; k < pc.events.size(); ++k) {
    const Event& ev = pc.events[k];
    // Only the lead feeds the echo. The event's position sets its seed, so repeated drum hits get
    // different noise.
    RenderEvent(pc, ev, rate, seed + 104729 * (k + 1), mix, ev.inst == Inst::kLead ? &send : nullptr);
  }
  // Ping-pong echo on the melody; a loop runs it twice round so its tail carries over the seam.
  size_t delay = static_cast<size_t>(std::llround(3.0 * 60.0 / pc.bpm / 4.0 * rate));
  std::vector<double> echoL(total + delay, 0.0), echoR(total + delay, 0.0);
  std::vector<double> wetL(total, 0.0), wetR(total, 0.0);
  size_t passes = loop ? 2 : 1;
  std::vector<double> bufL(delay, 0.0), bufR(delay, 0.0);
  // Not reset between passes, so the second one starts with the echoes left by the end of the
  // first. Output is kept from the last pass only.
  size_t pos = 0;
  for (size_t p = 0; p < passes; ++p) {
    for (size_t i = 0; i < total; ++i) {
      // Each slot is read before it is overwritten, so it holds what was stored one delay ago. A
      // melody sample of 1.0 comes back as 0.5 on the left, 0.19 on the right, then 0.0722 on the
      // left.
      double inL = bufL[pos], inR = bufR[pos];
      // Left feeds right and back, with the melody entering on the left.
      bufL[pos] = send[i] * 0.5 + inR * 0.38;
      bufR[pos] = inL * 0.38;
      pos = (pos + 1) % delay;
      if (p + 1 == passes) {
        wetL[i] = inL;
        wetR[i] = inR;
      }
    }
  }
  out->samples.resize(total * 2);
  double peak = 0.0;
  for (size_t i = 0; i < total; ++i) {
    double l = left[i] + 0.35 * wetL[i];
    double r = right[i] + 0.35 * wetR[i];
    peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
    out->samples[2 * i] = static_cast<float>(l);
    out->samples[2 * i + 1] = static_cast<float>(r);
  }
  // One gain for both channels keeps the stereo balance and puts the loudest sample at 0.85. A
  // silent tune keeps gain 1 rather than dividing by zero.
  float gain = peak > 0.0 ? static_cast<float>(0.85 / peak) : 1.0f;
  for (float& v : out->samples) v *= gain;
  if (!loop) {
    size_t fade = static_cast<size_t>(0.4 * rate);
    // Counts back from the end, so the last frame is multiplied by 0. A one-shot is at least 1.6 s
    // long, so the 0.4 s fade cannot run past its start.
    for (size_t i = 0; i < fade; ++i) {
      float g = static_cast<float>(i) / static_cast<float>(fade);
      out->samples[2 * (total - 1 - i)] *= g;
      out->samples[2 * (total - 1 - i) + 1] *= g;
    }
  }
  // The length of the written bars, without the one-shot's tail.
  out->seconds = seconds;
  return true;
}

}  // namespace sg

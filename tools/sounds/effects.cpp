/*
 * Mixes the layers of a recipe into one buffer of doubles. RenderEffect walks the layers in order,
 * and each renderer adds its samples at its own start time through AddAt, so layers may overlap
 * and the buffer grows to the latest end. Renderers note bad settings with the layer's fail;
 * RenderEffect looks at the problems once the layer has run and stops at the first. Noise and
 * random detuning draw on a seed derived for each layer, so equal input gives equal sound. Finish
 * then sets the level and the fades.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "dsp.h"

namespace sg {
namespace {

// Envelope value at time t of a sound that lasts d seconds.
double Envelope(const std::string& shape, double t, double d, double attack, double k) {
  // Outside the sound the value is 0. Inside, the shape over relative time x is multiplied by a
  // linear attack and a 5 ms release. For "exp" with k = 5 and d = 0.1, t = 0.05 gives exp(-2.5),
  // about 0.08; "flat" has no branch and stays at 1.
  if (t < 0.0 || t >= d) return 0.0;
  double x = t / d;
  double e = 1.0;
  if (shape == "exp") {
    e = std::exp(-k * x);
  } else if (shape == "lin") {
    e = 1.0 - x;
  } else if (shape == "hill") {
    e = std::sin(kPi * x);
  }
  // "hill" already rises from zero and needs no attack. An attack of 0 never passes the test, so
  // the division is not reached.
  if (shape != "hill" && t < attack) e *= t / attack;
  // Short release so a sound never ends on a step.
  double left = d - t;
  if (left < 0.005) e *= left / 0.005;
  return e;
}

bool KnownShape(const std::string& s) { return s == "exp" || s == "lin" || s == "flat" || s == "hill"; }

// Output filters shared by the layers: lp and hp in Hz, off when absent.
struct ToneFilter {
  bool useLp = false, useHp = false;
  OnePole lp1, lp2, hp;
  void setup(const Layer& layer, int rate) {
    useLp = layer.has("lp");
    useHp = layer.has("hp");
    double lpHz = layer.num("lp", 20000.0);
    double hpHz = layer.num("hp", 20.0);
    lp1.setCutoff(lpHz, rate);
    lp2.setCutoff(lpHz, rate);
    hp.setCutoff(hpHz, rate);
  }
  double run(double x) {
    // Two one-pole stages in series fall off at 12 dB per octave, twice as steeply as the single
    // high-pass stage.
    if (useLp) x = lp2.lowpass(lp1.lowpass(x));
    if (useHp) x = hp.highpass(x);
    return x;
  }
};

// Adds v at sample i, growing the buffer as needed.
void AddAt(std::vector<double>& buf, size_t i, double v) {
  // Skipped samples are filled with zero, so a layer that starts late leaves silence before it.
  if (i >= buf.size()) buf.resize(i + 1, 0.0);
  buf[i] += v;
}

void RenderTone(const Layer& layer, int rate, std::vector<double>& buf) {
  Wave wave = Wave::kSine;
  std::string w = layer.str("w", "sine");
  if (!ParseWave(w, &wave)) layer.fail("unknown wave " + w);
  double f0 = layer.num("f", 440.0), f1 = layer.num("f1", f0);
  double d = layer.num("d", 0.1), at = layer.num("at", 0.0), g = layer.num("g", 1.0);
  double attack = layer.num("a", 0.003), k = layer.num("k", 5.0);
  std::string env = layer.str("env", "exp");
  if (!KnownShape(env)) layer.fail("unknown env " + env);
  double vib = layer.num("vib", 0.0), vd = layer.num("vd", 0.0);
  int rep = static_cast<int>(layer.num("rep", 1.0));
  double gap = layer.num("gap", 0.0), step = layer.num("step", 0.0);
  // The sweep below divides by f0 and d and raises f1 / f0 to a power, so all three must be above
  // zero.
  if (d <= 0.0 || f0 <= 0.0 || f1 <= 0.0 || rep < 1) {
    layer.fail("needs d > 0, f > 0, f1 > 0 and rep >= 1");
    return;
  }
  for (int r = 0; r < rep; ++r) {
    // Filter and oscillator are made anew for each repeat, so every one starts from the same state
    // and sounds alike apart from its shift.
    ToneFilter filter;
    filter.setup(layer, rate);
    Osc osc(wave);
    // step is in semitones per repeat: 12 doubles the frequency each time.
    double shift = std::pow(2.0, step * r / 12.0);
    // gap is the pause between the end of one repeat and the start of the next: with d = 0.1 and
    // gap = 0.05, repeats start 0.15 s apart.
    size_t start = static_cast<size_t>((at + r * (d + gap)) * rate);
    int n = static_cast<int>(d * rate);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / rate;
      // The sweep is geometric, so equal times cover equal musical intervals: from 400 to 1600 Hz
      // it passes 800 at half time, where a straight line would be at 1000.
      double hz = f0 * std::pow(f1 / f0, t / d) * shift;
      // vib is the vibrato speed in Hz and vd its depth in semitones to either side: vd = 1 swings
      // the pitch between about 0.944 and 1.059 times its value.
      if (vib > 0.0) hz *= std::pow(2.0, vd * std::sin(2.0 * kPi * vib * t) / 12.0);
      double y = osc.next(hz, rate);
      if (wave == Wave::kBell) y += 0.4 * std::sin(2.0 * kPi * hz * 2.76 * t) * std::exp(-8.0 * t / d);
      AddAt(buf, start + i, g * filter.run(y) * Envelope(env, t, d, attack, k));
    }
  }
}

void RenderNoise(const Layer& layer, int rate, uint64_t seed, std::vector<double>& buf) {
  double d = layer.num("d", 0.2), at = layer.num("at", 0.0), g = layer.num("g", 1.0);
  double attack = layer.num("a", 0.002), k = layer.num("k", 5.0);
  std::string env = layer.str("env", "exp");
  if (!KnownShape(env)) layer.fail("unknown env " + env);
  bool sweep = layer.has("lp1");
  double lpHz = layer.num("lp", 16000.0), lpEnd = layer.num("lp1", lpHz);
  double hpHz = layer.num("hp", 20.0);
  double crackle = layer.num("crackle", 0.0);
  // Asking for crackle turns the steady hiss off unless hiss is given as well, so a plain crackle
  // layer holds only pops.
  double hiss = layer.num("hiss", crackle > 0.0 ? 0.0 : 1.0);
  double am = layer.num("am", 0.0);
  if (d <= 0.0) {
    layer.fail("needs d > 0");
    return;
  }
  Rng rng(seed);
  Svf lp;
  OnePole hp;
  hp.setCutoff(hpHz, rate);
  lp.set(lpHz, 0.7, rate);
  double impulse = 0.0, flutter = 1.0, flutterTarget = 1.0;
  size_t start = static_cast<size_t>(at * rate);
  int n = static_cast<int>(d * rate);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // The cutoff moves geometrically, like the pitch of a tone. It is renewed only every 32
    // samples because set computes a tangent.
    if (sweep && i % 32 == 0) lp.set(lpHz * std::pow(lpEnd / lpHz, t / d), 0.9, rate);
    double x = hiss * rng.bipolar();
    if (crackle > 0.0) {
      // A pop starts with probability crackle * 0.02 per sample: 0.1 at 44100 Hz makes about 88 a
      // second. Each is a burst of noise whose size begins between 0.5 and 1 and loses 7 percent
      // per sample, halving in about 10.
      if (rng.uniform() < crackle * 0.02) impulse = (0.5 + 0.5 * rng.uniform()) * (rng.uniform() < 0.5 ? -1 : 1);
      x += impulse * rng.bipolar() * 2.0;
      impulse *= 0.93;
    }
    if (am > 0.0) {
      // Irregular flutter, like a detuned set between stations.
      if (i % std::max(1, static_cast<int>(rate / (am * 4.0))) == 0) flutterTarget = 0.35 + 0.65 * rng.uniform();
      // The target is redrawn about four times per am cycle, and each sample covers 0.2 percent of
      // the remaining distance, so the level drifts instead of jumping.
      flutter += (flutterTarget - flutter) * 0.002;
      x *= flutter * (0.75 + 0.25 * std::sin(2.0 * kPi * am * t));
    }
    double y = hp.highpass(lp.lowpass(x));
    AddAt(buf, start + i, g * y * Envelope(env, t, d, attack, k));
  }
}

void RenderNotes(const Layer& layer, int rate, std::vector<double>& buf) {
  Wave wave = Wave::kSine;
  std::string w = layer.str("w", "sine");
  if (!ParseWave(w, &wave)) layer.fail("unknown wave " + w);
  double d = layer.num("d", 0.3), at = layer.num("at", 0.0), g = layer.num("g", 1.0);
  double step = layer.num("step", 0.08);
  std::vector<int> notes;
  std::stringstream seq(layer.str("seq", ""));
  std::string item;
  while (std::getline(seq, item, ',')) {
    int midi = 0;
    if (!ParseNote(item, &midi)) {
      layer.fail("bad note " + item);
      return;
    }
    notes.push_back(midi);
  }
  // An absent or empty seq yields no items in the loop above and is caught here.
  if (notes.empty() || d <= 0.0) {
    layer.fail("needs seq= and d > 0");
    return;
  }
  // Partials as multiples of the note's frequency, with their levels below. The loop lets higher
  // ones die sooner: the exponent at the end of the note is -3 for the first and -19 for the
  // fifth.
  static const double kBellRatio[] = {1.0, 2.0, 2.76, 5.4, 8.93};
  static const double kBellAmp[] = {1.0, 0.45, 0.4, 0.22, 0.1};
  for (size_t j = 0; j < notes.size(); ++j) {
    ToneFilter filter;
    filter.setup(layer, rate);
    Osc osc(wave);
    double hz = MidiHz(notes[j]);
    // step runs from start to start, not from end to start: with the defaults of 0.08 and 0.3 s,
    // up to four notes sound at once.
    size_t start = static_cast<size_t>((at + j * step) * rate);
    int n = static_cast<int>(d * rate);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / rate;
      double y;
      if (wave == Wave::kBell) {
        y = 0.0;
        for (int p = 0; p < 5; ++p) {
          y += kBellAmp[p] * std::sin(2.0 * kPi * hz * kBellRatio[p] * t) * std::exp(-t * (3.0 + 4.0 * p) / d);
        }
      } else {
        y = osc.next(hz, rate);
      }
      AddAt(buf, start + i, g * filter.run(y) * Envelope("exp", t, d, 0.002, 4.0));
    }
  }
}

void RenderMetal(const Layer& layer, int rate, uint64_t seed, std::vector<double>& buf) {
  double f = layer.num("f", 500.0), d = layer.num("d", 1.0), at = layer.num("at", 0.0), g = layer.num("g", 1.0);
  int hits = static_cast<int>(layer.num("hits", 1.0));
  double gap = layer.num("gap", 0.15);
  if (f <= 0.0 || d <= 0.0 || hits < 1) {
    layer.fail("needs f > 0, d > 0 and hits >= 1");
    return;
  }
  static const double kRatio[] = {1.0, 1.34, 1.97, 2.44, 2.91, 3.76, 4.53, 5.12, 6.8};
  // Mixing in a constant keeps these draws for pitch, level and detuning apart from the strike
  // noise, which is seeded from seed + h.
  Rng rng(seed ^ 0x6d6574616cull);
  for (int h = 0; h < hits; ++h) {
    double hitGain = g * std::pow(0.6, h);
    // The first hit multiplies its draw by zero and keeps f exactly; later hits stray by up to 8
    // percent, and the line above makes each 0.6 times as strong as the one before.
    double hitHz = f * (1.0 + 0.08 * rng.bipolar() * (h > 0 ? 1.0 : 0.0));
    double ratio[9], amp[9], decay[9];
    for (int p = 0; p < 9; ++p) {
      ratio[p] = kRatio[p] * (1.0 + 0.02 * rng.bipolar());
      amp[p] = (0.4 + 0.6 * rng.uniform()) / (1.0 + 0.3 * p);
      // Higher partials fade sooner: the ninth gets d / 4.2.
      decay[p] = d / (1.0 + 0.4 * p);
    }
    Rng strike(seed + h);
    OnePole hp;
    hp.setCutoff(2000.0, rate);
    size_t start = static_cast<size_t>((at + h * gap) * rate);
    int n = static_cast<int>(d * rate);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / rate;
      double y = 0.0;
      for (int p = 0; p < 9; ++p) {
        double hz = hitHz * ratio[p];
        // Partials close to or above half the sample rate would fold back as false pitches. At
        // 44100 Hz the limit is 19845 Hz.
        if (hz > rate * 0.45) continue;
        y += amp[p] * std::sin(2.0 * kPi * hz * t) * std::exp(-5.0 * t / decay[p]);
      }
      // The first 6 ms carry high-passed noise that fades in a straight line: the click of the
      // strike.
      if (t < 0.006) y += 0.8 * hp.highpass(strike.bipolar()) * (1.0 - t / 0.006);
      AddAt(buf, start + i, hitGain * y * Envelope("flat", t, d, 0.0005, 0.0) * 0.4);
    }
  }
}

// One stretch of a spoken syllable: its sources and the vocal-tract shape it moves toward.
struct Segment {
  double dur = 0.1;
  double voice = 0.0;  // glottal pulses
  double asp = 0.0;    // breath through the formants
  double fric = 0.0;   // hiss at its own band
  double fricHz = 4000.0, fricQ = 1.2;
  // Formant centres in Hz. a2 and a3 weigh the second and third against the first, which is used
  // at full level.
  double f1 = 500, f2 = 1500, f3 = 2600;
  double a2 = 0.6, a3 = 0.35;
};

struct Vowel {
  char name;
  double f1, f2, f3;
};
const Vowel kVowels[] = {{'a', 850, 1400, 2800},
                         {'i', 320, 2700, 3300},
                         {'u', 380, 1500, 2700},
                         {'e', 550, 2200, 2900},
                         {'o', 520, 950, 2800}};

// Callers use the result without a null test, so they may pass only letters in the table.
// RenderVoice ensures this by finding the letter with find_first_of.
const Vowel* FindVowel(char c) {
  for (const auto& v : kVowels) {
    if (v.name == c) return &v;
  }
  return nullptr;
}

// Takes only the formants from the vowel. The three sources stay at 0, so the segment is silent
// until a caller sets one.
Segment Shaped(const Vowel& v) {
  Segment s;
  s.f1 = v.f1;
  s.f2 = v.f2;
  s.f3 = v.f3;
  return s;
}

// A low first formant and weak upper ones give a closed hum. Consonant also uses it, quieter and
// shorter, as the murmur before b, v, d, g and j.
Segment Nasal(double f2) {
  Segment s;
  s.dur = 0.06;
  s.voice = 0.55;
  s.f1 = 280;
  s.f2 = f2;
  s.f3 = 2600;
  s.a2 = 0.1;
  s.a3 = 0.05;
  return s;
}

// Silent, yet already shaped like v, so the formants glide toward that vowel during the pause.
Segment Silence(double dur, const Vowel& v) {
  Segment s = Shaped(v);
  s.dur = dur;
  return s;
}

Segment Burst(double hz, double amp, double dur, double voice, const Vowel& v) {
  Segment s = Shaped(v);
  s.dur = dur;
  s.fric = amp;
  s.fricHz = hz;
  s.fricQ = 1.5;
  s.voice = voice;
  return s;
}

// Differs from Burst only in its lower Q, which widens the noise band.
Segment Fricative(double hz, double amp, double dur, double voice, const Vowel& v) {
  Segment s = Burst(hz, amp, dur, voice, v);
  s.fricQ = 1.2;
  return s;
}

Segment Aspirate(double amp, double dur, const Vowel& v) {
  Segment s = Shaped(v);
  s.dur = dur;
  s.asp = amp;
  return s;
}

// Appends the segments of one consonant (which may carry a y glide) before vowel v.
bool Consonant(std::string c, const Vowel& v, double rate, std::vector<Segment>& out) {
  const Vowel& yi = *FindVowel('i');
  const Vowel& wu = *FindVowel('u');
  // "ky" becomes a k shaped toward i, then a short i, then the caller's vowel. A lone "y" is too
  // short to match here and has its own branch below.
  bool glideY = c.size() > 1 && c.back() == 'y';
  if (glideY) c.pop_back();
  const Vowel& next = glideY ? yi : v;
  // Most lengths scale with the speaking rate, but the bursts of the stops keep theirs: at rate 2
  // the pause of k shrinks from 30 to 15 ms while its burst stays at 12 ms.
  double r = 1.0 / rate;
  if (c.empty()) {
  } else if (c == "k") {
    out.push_back(Silence(0.03 * r, next));
    out.push_back(Burst(2500, 0.8, 0.012, 0, next));
    out.push_back(Aspirate(0.4, 0.03 * r, next));
  } else if (c == "g") {
    // Voiced stops open with a quiet murmur instead of silence and have no breath after the burst,
    // which sets g apart from k.
    out.push_back(Nasal(1200));
    out.back().voice = 0.2;
    out.back().dur = 0.025 * r;
    out.push_back(Burst(2000, 0.5, 0.01, 0.3, next));
  } else if (c == "t") {
    out.push_back(Silence(0.03 * r, next));
    out.push_back(Burst(4500, 0.7, 0.01, 0, next));
    out.push_back(Aspirate(0.3, 0.02 * r, next));
  } else if (c == "d") {
    out.push_back(Nasal(1700));
    out.back().voice = 0.2;
    out.back().dur = 0.02 * r;
    out.push_back(Burst(3800, 0.5, 0.008, 0.3, next));
  } else if (c == "p") {
    out.push_back(Silence(0.03 * r, next));
    out.push_back(Burst(900, 0.7, 0.01, 0, next));
    out.push_back(Aspirate(0.3, 0.02 * r, next));
  } else if (c == "b" || c == "v") {
    out.push_back(Nasal(900));
    out.back().voice = 0.2;
    out.back().dur = 0.02 * r;
    out.push_back(Burst(800, 0.4, 0.008, 0.3, next));
  } else if (c == "s") {
    out.push_back(Fricative(5500, 0.6, 0.09 * r, 0, next));
  } else if (c == "sh") {
    out.push_back(Fricative(3200, 0.6, 0.1 * r, 0, next));
  } else if (c == "z") {
    out.push_back(Fricative(5000, 0.4, 0.06 * r, 0.3, next));
  } else if (c == "j") {
    out.push_back(Nasal(1700));
    out.back().voice = 0.2;
    out.back().dur = 0.02 * r;
    out.push_back(Fricative(3000, 0.5, 0.05 * r, 0.3, next));
  } else if (c == "ch") {
    out.push_back(Silence(0.03 * r, next));
    out.push_back(Fricative(3300, 0.6, 0.07 * r, 0, next));
  } else if (c == "h") {
    out.push_back(Aspirate(0.7, 0.07 * r, next));
  } else if (c == "r") {
    Segment s;
    s.dur = 0.03 * r;
    s.voice = 0.5;
    s.f1 = 350;
    s.f2 = 1500;
    s.f3 = 2600;
    out.push_back(s);
  } else if (c == "m") {
    out.push_back(Nasal(1100));
    out.back().dur = 0.06 * r;
  } else if (c == "n") {
    out.push_back(Nasal(1600));
    out.back().dur = 0.06 * r;
  } else if (c == "w") {
    Segment s = Shaped(wu);
    s.f2 = 800;
    s.dur = 0.05 * r;
    s.voice = 0.7;
    out.push_back(s);
  } else if (c == "y") {
    glideY = true;
  } else {
    // Reached before anything has been appended, so out is unchanged on failure.
    return false;
  }
  if (glideY) {
    Segment s = Shaped(yi);
    s.dur = 0.045 * r;
    s.voice = 0.8;
    out.push_back(s);
  }
  return true;
}

// Gives a factor on the pitch for x from 0 to 1 across the utterance. "rise" sinks to 0.97 at x =
// 0.6 and then climbs to 1.3, with both halves meeting at 0.97; "fall" goes from 1.15 to 0.8;
// "flat" still sinks by 6 percent.
double Contour(const std::string& shape, double x) {
  if (shape == "rise") return x < 0.6 ? 1.0 - 0.05 * x : 0.97 + (x - 0.6) / 0.4 * 0.33;
  if (shape == "fall") return 1.15 - 0.35 * x;
  if (shape == "hill") return 1.0 + 0.25 * std::sin(kPi * x) - 0.1 * x;
  return 1.0 - 0.06 * x;
}

void RenderVoice(const Layer& layer, int rate, uint64_t seed, std::vector<double>& buf) {
  double pitch = layer.num("pitch", 240.0), speed = layer.num("rate", 1.0);
  double at = layer.num("at", 0.0), g = layer.num("g", 1.0), echo = layer.num("echo", 0.0);
  std::string contour = layer.str("contour", "flat");
  if (contour != "rise" && contour != "fall" && contour != "hill" && contour != "flat") {
    layer.fail("unknown contour " + contour);
  }
  if (pitch <= 0.0 || speed <= 0.0) {
    layer.fail("needs pitch > 0 and rate > 0");
    return;
  }
  std::vector<std::string> syllables;
  std::stringstream in(layer.str("syl", ""));
  std::string item;
  while (std::getline(in, item, '-')) syllables.push_back(item);
  if (syllables.empty()) {
    layer.fail("needs syl=");
    return;
  }
  std::vector<Segment> segs;
  // Gives a leading "q" a mouth shape when no vowel has come before it.
  const Vowel* last = FindVowel('a');
  for (size_t j = 0; j < syllables.size(); ++j) {
    const std::string& syl = syllables[j];
    if (syl == "q") {
      // Doubled consonant: the tract closes before the next one.
      segs.push_back(Silence(0.07 / speed, *last));
      continue;
    }
    if (syl == "n") {
      segs.push_back(Nasal(1600));
      segs.back().dur = 0.13 / speed;
      continue;
    }
    size_t vpos = syl.find_first_of("aiueo");
    // The first vowel letter must also be the last character: "kya" passes, while "kai" is refused
    // and has to be written "ka-i".
    if (vpos == std::string::npos || vpos + 1 != syl.size()) {
      layer.fail("bad syllable " + syl);
      return;
    }
    const Vowel& v = *FindVowel(syl[vpos]);
    if (!Consonant(syl.substr(0, vpos), v, speed, segs)) {
      layer.fail("unknown consonant in " + syl);
      return;
    }
    Segment s = Shaped(v);
    s.voice = 1.0;
    // A vowel in the last syllable is held for 0.2 s instead of 0.12, before scaling by speed.
    s.dur = (j + 1 == syllables.size() ? 0.2 : 0.12) / speed;
    segs.push_back(s);
    last = &v;
  }
  // With all sources at 0, this gives the levels time to glide down, so the voice dies away rather
  // than being cut.
  segs.push_back(Silence(0.06, *last));

  double total = 0.0;
  for (const auto& s : segs) total += s.dur;
  Rng rng(seed ^ 0x766f696365ull);
  Osc glottis(Wave::kSaw);
  OnePole tilt, fricHp;
  tilt.setCutoff(3500.0, rate);
  fricHp.setCutoff(1500.0, rate);
  Svf formant[3], fricBand;
  // Starting from the first segment's own values avoids a glide at the beginning. The order must
  // match target below: the three source levels come first because p < 3 selects the faster glide,
  // and index 6 is the noise band.
  double cur[9] = {segs[0].voice, segs[0].asp,    segs[0].fric, segs[0].f1, segs[0].f2,
                   segs[0].f3,    segs[0].fricHz, segs[0].a2,   segs[0].a3};
  // Levels follow with a time constant of 4 ms and formants with 14 ms, so after those times 63
  // percent of a change is done.
  double ampGlide = 1.0 - std::exp(-1.0 / (0.004 * rate));
  double shapeGlide = 1.0 - std::exp(-1.0 / (0.014 * rate));
  size_t start = static_cast<size_t>(at * rate);
  size_t i = 0;
  double jitter = 1.0;
  for (const auto& s : segs) {
    int n = static_cast<int>(s.dur * rate);
    double target[9] = {s.voice, s.asp, s.fric, s.f1, s.f2, s.f3, s.fricHz, s.a2, s.a3};
    for (int k = 0; k < n; ++k, ++i) {
      for (int p = 0; p < 9; ++p) cur[p] += (target[p] - cur[p]) * (p < 3 ? ampGlide : shapeGlide);
      // The noise band jumps to its new centre, overriding the glide above, so one hiss does not
      // slide audibly into the next.
      cur[6] = target[6];
      if (i % 16 == 0) {
        // Q is centre over bandwidth, so the first formant stays 90 Hz wide wherever it moves: at
        // 850 Hz, Q is about 9.4.
        formant[0].set(cur[3], cur[3] / 90.0, rate);
        formant[1].set(cur[4], cur[4] / 110.0, rate);
        formant[2].set(cur[5], cur[5] / 160.0, rate);
        fricBand.set(cur[6], s.fricQ, rate);
        if (i % 512 == 0) jitter = 1.0 + 0.006 * rng.bipolar();
      }
      double t = static_cast<double>(i) / rate;
      double hz = pitch * Contour(contour, t / total) * jitter * (1.0 + 0.012 * std::sin(2.0 * kPi * 5.5 * t));
      // Voice and breath share the path through the formants. The hiss of consonants is added
      // after them, through its own band.
      double src = tilt.lowpass(glottis.next(hz, rate)) * cur[0] + rng.bipolar() * cur[1] * 0.5;
      double y = formant[0].bandpass(src) + cur[7] * formant[1].bandpass(src) + cur[8] * formant[2].bandpass(src);
      y += cur[2] * 0.5 * fricBand.bandpass(fricHp.highpass(rng.bipolar()));
      AddAt(buf, start + i, g * y);
    }
  }
  if (echo > 0.0) {
    // A hall answer, for a call that should sound announced.
    size_t delay = static_cast<size_t>(0.19 * rate);
    // Taken before the first tap lengthens the buffer, so each tap reads only the span of the
    // voice itself.
    size_t end = start + i;
    for (int tap = 1; tap <= 3; ++tap) {
      double level = std::pow(echo, tap);
      // Taps add to the buffer they read from, so in a call longer than the delay earlier echoes
      // are repeated too. With echo = 0.5 the three factors are 0.5, 0.2 and 0.1.
      for (size_t k = start; k < end; ++k) AddAt(buf, k + tap * delay, level * buf[k] * (tap == 1 ? 1.0 : 0.8));
    }
  }
}

}  // namespace

bool RenderEffect(const Recipe& recipe, uint64_t seed, int rate, std::vector<float>* out, std::string* error) {
  std::vector<double> buf;
  for (size_t j = 0; j < recipe.layers.size(); ++j) {
    const Layer& layer = recipe.layers[j];
    // Different seeds keep two noise layers from being copies of each other, and the wide spacing
    // leaves room for the seed + h used in RenderMetal.
    uint64_t layerSeed = seed + 7919 * j;
    if (layer.type == "tone") {
      RenderTone(layer, rate, buf);
    } else if (layer.type == "noise") {
      RenderNoise(layer, rate, layerSeed, buf);
    } else if (layer.type == "notes") {
      RenderNotes(layer, rate, buf);
    } else if (layer.type == "metal") {
      RenderMetal(layer, rate, layerSeed, buf);
    } else if (layer.type == "voice") {
      RenderVoice(layer, rate, layerSeed, buf);
    } else {
      *error = "unknown layer type " + layer.type;
      return false;
    }
    // Asked only after rendering, because the renderers read and check their settings as they run.
    std::vector<std::string> problems = layer.problems();
    if (!problems.empty()) {
      *error = problems.front();
      return false;
    }
  }
  // A little room after the last layer so filter tails are not cut.
  buf.resize(buf.size() + rate / 50, 0.0);
  out->assign(buf.begin(), buf.end());
  // The fades last 2 ms, 88 samples at 44100 Hz. A recipe without layers arrives here as 20 ms of
  // zeros, which Finish leaves silent.
  Finish(*out, 0.8, rate / 500);
  return true;
}

}  // namespace sg

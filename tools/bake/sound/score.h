#pragma once
// The text score of a piece of music: tempo, metre and tracks of notes in a compact notation.
//
// A track's `notes` is a string of tokens separated by spaces:
//   c4 e g/8 a#/8 bb4/2.   a pitch (letter, # or b, octave; the octave and the length carry over)
//   /4 quarter, /8 eighth, /2. dotted half, /1 whole, /16 sixteenth, /3 a third of a whole (triplet half)
//   r/4                    a rest
//   [c4 e g]/2             a chord
//   c5!  c5?               accented, soft
//   |                      a bar line: the notes since the last one must fill exactly one bar
// Drum tracks use names in place of pitches: k kick, s snare, h closed hat, o open hat, p pedal hat,
// c crash, rd ride, cl clap, t1 t2 t3 toms, sh shaker, tb tambourine, wb wood block, cb cowbell,
// tri triangle, cg conga, bg bongo, sn snap (side stick).
#include <string>
#include <vector>

#include "lua_table.h"

namespace Pantrovia::SoundBake {

struct ScoreNote {
  double beat;    // start, in quarter notes from the start of the piece
  double length;  // in quarter notes
  int key;        // MIDI key
  int velocity;
};

struct ScoreTrack {
  std::string name;
  int program = 0;
  bool drums = false;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  double legato = 0.9;
  std::vector<ScoreNote> notes;
  double beats = 0;  // written length before repetition
};

struct Score {
  double tempo = 120;  // quarter notes a minute
  int meter = 4;       // quarter notes a bar
  double swing = 0;    // 0 straight, 1 full triplet swing of eighths
  bool loop = true;
  double beats = 0;  // the length of the piece
  std::vector<ScoreTrack> tracks;

  double Seconds() const { return beats * 60 / tempo; }
};

/// Reads and checks a score; shorter tracks repeat to fill the longest when they divide it evenly.
/// Throws std::runtime_error naming the track, the bar and the token.
Score ParseScore(const LuaValue& table);
/// Reads one track's notation (exposed for the tests).
ScoreTrack ParseTrackNotes(const std::string& notes, bool drums, int meter, const std::string& trackName);

}  // namespace Pantrovia::SoundBake

/*
 * Turns the compact text notation into timed notes. ParseScore reads the piece's settings from the
 * table, hands each track's string to ParseTrackNotes, then transposes the notes and repeats
 * shorter tracks up to the longest one. Within a track a single Reader carries the octave, the
 * length and the bar number from token to token, so tokens must be read strictly in order. Every
 * problem is thrown, so a caller gets a complete score or none.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Pantrovia::SoundBake {
namespace {

const std::map<std::string, int>& DrumKeys() {
  static const std::map<std::string, int> keys = {
      {"k", 36},  {"s", 38},   {"h", 42},  {"o", 46},  {"p", 44},  {"c", 49},  {"rd", 51},
      {"cl", 39}, {"t1", 50},  {"t2", 47}, {"t3", 43}, {"sh", 70}, {"tb", 54}, {"wb", 76},
      {"cb", 56}, {"tri", 81}, {"cg", 63}, {"bg", 60}, {"sn", 37}, {"wl", 77}, {"ca", 69}};
  return keys;
}

// The state that carries over between the tokens of one track. A track that names no octave or
// length starts in octave 4 with quarter notes. The track name is held by reference, so it must
// outlive the reader.
struct Reader {
  const std::string& track;
  bool drums;
  int octave = 4;
  double length = 1;  // in quarter notes
  int bar = 1;

  [[noreturn]] void Fail(const std::string& token, const std::string& why) const {
    throw std::runtime_error("track '" + track + "', bar " + std::to_string(bar) + ", '" + token +
                             "': " + why);
  }

  // Turns one pitch or drum name into a key. With octave 4, c gives 12 * (4 + 1) + 0 = 60. A
  // written octave is stored for the following notes: "c5 e" gives 72, then 76.
  int Pitch(const std::string& token, const std::string& text) {
    if (drums) {
      auto it = DrumKeys().find(text);
      if (it == DrumKeys().end()) Fail(token, "unknown drum name");
      return it->second;
    }
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty() || text[0] < 'a' || text[0] > 'g') Fail(token, "a pitch starts with a letter a to g");
    int key = kSteps[text[0] - 'a'];
    size_t i = 1;
    // Starts after the letter, so a leading b is the note and later ones are flats: bb4 is 11 - 1
    // + 60 = 70. Accidentals may cross the octave, as b#4 is 72.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) key += text[i] == '#' ? 1 : -1;
    if (i < text.size()) {
      if (!std::isdigit(static_cast<unsigned char>(text[i])) || i + 1 != text.size())
        Fail(token, "the octave is one digit after the pitch");
      octave = text[i] - '0';
    }
    return 12 * (octave + 1) + key;
  }

  /// Reads "/N" and "/N." from the end of a token; keeps the previous length when there is none.
  void Length(const std::string& token, std::string& body) {
    // Cuts the length off `body`, leaving just the pitch part for the caller. Rests and chords
    // also change the length that later tokens inherit.
    size_t slash = body.find('/');
    if (slash == std::string::npos) return;
    std::string spec = body.substr(slash + 1);
    body = body.substr(0, slash);
    bool dotted = !spec.empty() && spec.back() == '.';
    if (dotted) spec.pop_back();
    int divisor = 0;
    for (char ch : spec) {
      // Testing the divisor before it grows caps it at 649, so a long run of digits cannot
      // overflow the int.
      if (!std::isdigit(static_cast<unsigned char>(ch)) || divisor > 64)
        Fail(token, "a length is /1, /2, /4 ... /64 or /3, /6 ... /48");
      divisor = divisor * 10 + (ch - '0');
    }
    // A bare "/" leaves the divisor at 0, which must be caught before the remainders are taken.
    // Divisors of 64 give the plain lengths and divisors of 48 add the triplets, such as 3, 6 and
    // 12.
    if (divisor <= 0 || (64 % divisor != 0 && 48 % divisor != 0))
      Fail(token, "a length is /1, /2, /4 ... /64 or /3, /6 ... /48");
    // A whole note is 4 quarters: /8 gives 0.5, and /2. gives 2 * 1.5 = 3.
    length = 4.0 / divisor * (dotted ? 1.5 : 1);
  }
};

}  // namespace

ScoreTrack ParseTrackNotes(const std::string& notes, bool drums, int meter, const std::string& trackName) {
  ScoreTrack track;
  track.name = trackName;
  track.drums = drums;
  Reader reader{trackName, drums};
  std::istringstream in(notes);
  std::string token;
  double beat = 0, barStart = 0;
  while (in >> token) {
    if (token == "|") {
      // Triplet lengths are not exact in binary, so bars are compared with a tolerance. A bar line
      // before any note fails too, as its bar holds 0 quarters.
      if (std::fabs(beat - barStart - meter) > 1e-6)
        reader.Fail(token, "this bar holds " + std::to_string(beat - barStart) + " quarter notes, not " +
                               std::to_string(meter));
      barStart = beat;
      ++reader.bar;
      continue;
    }
    std::string body = token;
    int velocity = 92;
    // Marks are peeled off the end, so they follow the length: c5/8! is read, while c5!/8 leaves
    // "c5!" as the pitch and fails. The velocity is per token and does not carry over.
    while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
      velocity = body.back() == '!' ? 118 : 62;
      body.pop_back();
    }
    if (body.empty()) reader.Fail(token, "empty note");
    std::vector<std::string> pitches;
    if (body[0] == '[') {
      size_t close = body.find(']');
      if (close == std::string::npos) {
        // A chord may hold spaces: read on to the closing bracket.
        std::string more;
        while (close == std::string::npos && in >> more) {
          body += " " + more;
          token += " " + more;
          close = body.find(']');
        }
        if (close == std::string::npos) reader.Fail(token, "a chord needs its closing ']'");
      }
      std::string rest = body.substr(close + 1);
      // Names inside the brackets go to Pitch as they stand, so a length there is rejected; the
      // chord takes one length after its bracket.
      std::istringstream inner(body.substr(1, close - 1));
      for (std::string p; inner >> p;) pitches.push_back(p);
      if (pitches.empty()) reader.Fail(token, "an empty chord");
      body = rest;
      reader.Length(token, body);
      if (!body.empty()) reader.Fail(token, "only a length may follow a chord");
    } else {
      reader.Length(token, body);
      pitches.push_back(body);
    }
    // A rest adds no note but still moves the beat on below. Notes of a chord share one beat and
    // one length.
    if (!(pitches.size() == 1 && pitches[0] == "r"))
      for (const auto& p : pitches)
        track.notes.push_back({beat, reader.length, reader.Pitch(token, p), velocity});
    beat += reader.length;
  }
  // The closing bar line is optional: after one, the open bar holds 0 quarters and passes.
  // Anything else must fill the bar.
  if (beat - barStart > 1e-6 && std::fabs(beat - barStart - meter) > 1e-6)
    reader.Fail("end", "the last bar holds " + std::to_string(beat - barStart) + " quarter notes, not " +
                           std::to_string(meter));
  // ParseScore later divides by this length, so it must be above zero.
  if (beat <= 0) reader.Fail("", "the track has no notes");
  track.beats = beat;
  return track;
}

Score ParseScore(const LuaValue& table) {
  Score score;
  score.tempo = table.Number("tempo", 120);
  score.meter = static_cast<int>(table.Number("meter", 4));
  score.swing = table.Number("swing", 0);
  score.loop = table.Bool("loop", true);
  if (score.tempo < 30 || score.tempo > 300) throw std::runtime_error("tempo must be 30 to 300");
  if (score.meter < 1 || score.meter > 12) throw std::runtime_error("meter must be 1 to 12 quarter notes");
  const LuaValue* tracks = table.Find("tracks");
  if (!tracks || tracks->items.empty()) throw std::runtime_error("a score needs a non-empty 'tracks' list");
  int index = 0;
  for (const auto& t : tracks->items) {
    ++index;
    std::string name = t.String("name", "track " + std::to_string(index));
    const LuaValue* notes = t.Find("notes");
    if (!notes || notes->kind != LuaValue::Kind::String)
      throw std::runtime_error("track '" + name + "' needs 'notes'");
    ScoreTrack track = ParseTrackNotes(notes->text, t.Bool("drums", false), score.meter, name);
    track.program = static_cast<int>(t.Number("program", 0));
    track.volume = static_cast<int>(t.Number("volume", 100));
    track.pan = static_cast<int>(t.Number("pan", 64));
    track.reverb = static_cast<int>(t.Number("reverb", 40));
    track.legato = t.Number("legato", track.drums ? 0.5 : 0.9);
    int shift = static_cast<int>(t.Number("transpose", 0));
    // Drum keys pick instruments, so transposing them would swap one drum for another.
    if (!track.drums)
      for (auto& n : track.notes) n.key += shift;
    score.beats = std::max(score.beats, track.beats);
    score.tracks.push_back(std::move(track));
  }
  if (score.tracks.size() > 15) throw std::runtime_error("a score has at most 15 tracks");
  // This needs a second pass, because the longest track is known only once all have been read.
  for (auto& track : score.tracks) {
    // With a piece of 32 quarters, a track of 8 gives 4 and fits, while one of 12 gives 2.67 and
    // throws.
    double times = score.beats / track.beats;
    if (std::fabs(times - std::round(times)) > 1e-6)
      throw std::runtime_error("track '" + track.name + "' lasts " + std::to_string(track.beats) +
                               " quarter notes, which does not divide the piece's " +
                               std::to_string(score.beats));
    // The count is taken before copying, since the loop appends to the same list. For 8 quarters
    // in 32, copies start at 8, 16 and 24, and track.beats stays 8.
    size_t written = track.notes.size();
    for (int r = 1; r < static_cast<int>(std::round(times)); ++r)
      for (size_t i = 0; i < written; ++i) {
        ScoreNote n = track.notes[i];
        n.beat += r * track.beats;
        track.notes.push_back(n);
      }
  }
  return score;
}

}  // namespace Pantrovia::SoundBake

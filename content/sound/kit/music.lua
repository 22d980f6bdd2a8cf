-- Helpers for scores: chords by name, bass lines, accompaniment and drum grooves from a chord list,
-- so a piece is its melody, its chords, its instruments and its style.
local M = {}

-- General MIDI programs (counted from 0) by name.
M.program = {
  piano = 0, epiano = 4, harpsichord = 6, celesta = 8, glockenspiel = 9, musicbox = 10, vibraphone = 11,
  marimba = 12, xylophone = 13, accordion = 21, harmonica = 22, nylon = 24, steel_guitar = 25,
  bass = 32, finger_bass = 33, fretless = 35, synth_bass = 38, violin = 40, pizzicato = 45, harp = 46,
  timpani = 47, strings = 48, trumpet = 56, trombone = 57, tuba = 58, horn = 60, brass = 61, sax = 65,
  oboe = 68, bassoon = 70, clarinet = 71, piccolo = 72, flute = 73, recorder = 74, pan_flute = 75,
  shakuhachi = 77, whistle = 78, ocarina = 79, square = 80, saw = 81, banjo = 105, shamisen = 106,
  koto = 107, kalimba = 108, steel_drums = 114, taiko = 116,
}

local names = { "c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b" }
local steps = { c = 0, d = 2, e = 4, f = 5, g = 7, a = 9, b = 11 }
local qualities = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
  sus4 = { 0, 5, 7 }, dim = { 0, 3, 6 }, aug = { 0, 4, 8 }, ["6"] = { 0, 4, 7, 9 }, add9 = { 0, 4, 7, 14 },
}

local function note(midi) return names[midi % 12 + 1] .. tostring(midi // 12 - 1) end

-- "F#m7" -> root pitch class and the intervals.
local function parse(chord)
  local letter, accidental, quality = chord:match("^([A-G])([#b]?)(.*)$")
  assert(letter, "chord '" .. chord .. "' does not start with A to G")
  local root = steps[letter:lower()] + (accidental == "#" and 1 or accidental == "b" and -1 or 0)
  local intervals = qualities[quality]
  assert(intervals, "chord '" .. chord .. "' has an unknown quality '" .. quality .. "'")
  return root % 12, intervals
end

-- The chord's notes in close position starting near `low` (a MIDI key).
local function voicing(chord, low)
  local root, intervals = parse(chord)
  local base = low + (root - low) % 12
  if base - low > 6 then base = base - 12 end
  local out = {}
  for _, i in ipairs(intervals) do out[#out + 1] = base + i end
  return out
end

local function chordToken(keys, length)
  local parts = {}
  for _, k in ipairs(keys) do parts[#parts + 1] = note(k) end
  return "[" .. table.concat(parts, " ") .. "]/" .. length
end

local function bars(list, fn)
  local out = {}
  for _, chord in ipairs(list) do out[#out + 1] = fn(chord) .. " |" end
  return table.concat(out, " ")
end

-- Accompaniment patterns for one bar of four quarter notes (three for "waltz").
local comps = {
  pad = function(v) return chordToken(v, 1) end,
  half = function(v) return chordToken(v, 2) .. " " .. chordToken(v, 2) end,
  pulse = function(v) local c = chordToken(v, 4) return c .. " " .. c .. " " .. c .. " " .. c end,
  bounce = function(v) local c = chordToken(v, 8) return ("r/8 " .. c .. " "):rep(4) end,
  arp = function(v)
    local up = { v[1], v[2], v[3], v[1] + 12, v[3], v[2], v[1], v[2] }
    local t = {}
    for _, k in ipairs(up) do t[#t + 1] = note(k) .. "/8" end
    return table.concat(t, " ")
  end,
  waltz = function(v) return "r/4 " .. chordToken(v, 4) .. " " .. chordToken(v, 4) end,
  charleston = function(v) return chordToken(v, 4) .. ". " .. chordToken(v, 8) .. " r/2" end,
}

function M.comp(chords, style, low)
  local pattern = comps[style] or error("unknown accompaniment '" .. tostring(style) .. "'")
  return bars(chords, function(c) return pattern(voicing(c, low or 60)) end)
end

-- Bass patterns: root and fifth around `low`.
local basses = {
  root = function(r) return note(r) .. "/2 " .. note(r + 7) .. "/2" end,
  whole = function(r) return note(r) .. "/1" end,
  walk = function(r, v) return note(r) .. "/4 " .. note(v[2] - 12) .. " " .. note(r + 7) .. " " .. note(r + 9) end,
  bounce = function(r) return note(r) .. "/8 r " .. note(r) .. " " .. note(r + 7) .. " r " .. note(r + 7) .. " " .. note(r) .. " r" end,
  octave = function(r) return (note(r) .. "/8 " .. note(r + 12) .. " "):rep(4) end,
  quarter = function(r) return (note(r) .. "/4 "):rep(4) end,
  waltz = function(r) return note(r) .. "/4 r r" end,
  push = function(r) return note(r) .. "/4. " .. note(r) .. "/8 r/8 " .. note(r + 7) .. "/8 " .. note(r + 12) .. "/4" end,
}

function M.bass(chords, style, low)
  local pattern = basses[style] or error("unknown bass '" .. tostring(style) .. "'")
  low = low or 36
  return bars(chords, function(c)
    local root = parse(c)
    local r = low + (root - low) % 12
    return pattern(r, voicing(c, r + 12))
  end)
end

-- One bar of drums.
M.grooves = {
  pop = "k/8 h s h k k s h",
  bounce = "k/8 h s h k h s h?",
  busy = "k/16 h h h s h h h k h k h s h h h",
  march = "k/4 s k s",
  shuffle = "k/8 h? s h? k h? s h?",
  soft = "k/8 sh sh sh sn sh sh sh",
  shaker = "sh/8 sh? sh sh? sh sh? sh sh?",
  taiko = "t3/8 r wb t3 t2/4 wb/8 wb",
  festival = "t3/8 wb t3 wb t2 wb t3/16 t3 wb/8",
  waltz = "k/4 h h",
  tick = "wb/4 wb? wb wb?",
  rush = "k/16 h s h k h s h k h s h k k s s",
  funk = "k/16 r h r s r h k r k h r s r h h",
  none = "r/1",
}

function M.drums(style, count)
  local groove = M.grooves[style] or error("unknown groove '" .. tostring(style) .. "'")
  local out = {}
  for _ = 1, count or 1 do out[#out + 1] = groove .. " |" end
  return table.concat(out, " ")
end

-- A drum fill ending a phrase.
function M.fill(style)
  local fills = { pop = "k/8 s s s t1/16 t1 t2 t2 t3/8 c", soft = "k/8 sh sh sh sn/16 sn sn sn sn/8 sh",
                  taiko = "t3/8 t3 t2 t2 t1/16 t1 t1 t1 t3/8 wb", march = "k/8 s s s s/16 s s s c/4" }
  return (fills[style] or fills.pop) .. " |"
end

-- Repeats a string `n` times.
function M.rep(text, n) return (text .. " "):rep(n) end

-- A whole piece from its parts. `parts` lists { melody, chords } phrases played in order; each phrase has as
-- many chords as bars. Fields: tempo, meter, swing, loop, lead, lead2 (a doubling an octave up), comp,
-- comp_style, pad (a soft held chord under it all), bass, bass_style, drums (groove name), fill (the last bar of
-- each phrase is that fill),
-- transpose, level.
function M.piece(p)
  local melody, chords = {}, {}
  for _, phrase in ipairs(p.parts) do
    melody[#melody + 1] = phrase[1]
    for _, c in ipairs(phrase[2]) do chords[#chords + 1] = c end
  end
  local tune = table.concat(melody, " ")
  local t = p.transpose or 0
  local tracks = {
    { name = "melody", program = M.program[p.lead], notes = tune, volume = p.lead_volume or 110, pan = 60,
      transpose = t, legato = p.legato or 0.9, reverb = 50 },
  }
  if p.lead2 then
    tracks[#tracks + 1] = { name = "doubling", program = M.program[p.lead2], notes = tune, volume = p.lead2_volume or 70,
                            pan = 76, transpose = t + (p.lead2_octave or 12), legato = 0.6, reverb = 60 }
  end
  if p.comp then
    tracks[#tracks + 1] = { name = "chords", program = M.program[p.comp], notes = M.comp(chords, p.comp_style or "bounce", p.comp_low),
                            volume = p.comp_volume or 78, pan = 44, transpose = t, legato = 0.8, reverb = 45 }
  end
  if p.pad then
    tracks[#tracks + 1] = { name = "pad", program = M.program[p.pad], notes = M.comp(chords, "pad", p.pad_low or 55),
                            volume = p.pad_volume or 45, pan = 84, transpose = t, legato = 1.0, reverb = 70 }
  end
  if p.bass then
    tracks[#tracks + 1] = { name = "bass", program = M.program[p.bass], notes = M.bass(chords, p.bass_style or "root", p.bass_low),
                            volume = p.bass_volume or 100, pan = 64, transpose = t, legato = 0.85, reverb = 15 }
  end
  if p.drums then
    local groove = {}
    for _, phrase in ipairs(p.parts) do
      local n = #phrase[2]
      if p.fill and n > 1 then
        groove[#groove + 1] = M.drums(p.drums, n - 1) .. " " .. M.fill(p.fill)
      else
        groove[#groove + 1] = M.drums(p.drums, n)
      end
    end
    tracks[#tracks + 1] = { name = "drums", drums = true, notes = table.concat(groove, " "),
                            volume = p.drum_volume or 90, reverb = 30 }
  end
  for _, extra in ipairs(p.extra or {}) do tracks[#tracks + 1] = extra end
  return { tempo = p.tempo, meter = p.meter or 4, swing = p.swing or 0, loop = p.loop ~= false, tracks = tracks,
           level = p.level }
end

-- A hurried version of a piece: faster, `shift` semitones higher, with rushing drums.
function M.urgent(piece, speed, shift)
  local out = { tempo = piece.tempo * speed, meter = piece.meter, swing = 0, loop = piece.loop, level = piece.level,
                tracks = {} }
  for _, t in ipairs(piece.tracks) do
    local copy = {}
    for k, v in pairs(t) do copy[k] = v end
    if t.drums then
      local _, bars = t.notes:gsub("|", "")
      copy.notes = M.drums(piece.meter == 3 and "waltz" or "rush", bars)
    else
      copy.transpose = (t.transpose or 0) + shift
    end
    out.tracks[#out.tracks + 1] = copy
  end
  return out
end

return M

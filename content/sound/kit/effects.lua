-- Families of effect recipes. Each returns a recipe for the synthesiser; `v` (1, 2, 3 ...) picks a variant
-- of the family (a little higher, a little different), so a row of related keys sounds related, not equal.
local E = {}

-- Semitones to a frequency factor.
local function st(n) return 2 ^ (n / 12) end
-- Variant n is 1.5 semitones above variant n - 1.
local function vp(v) return st(((v or 1) - 1) * 1.5) end
E.st, E.vp = st, vp

local function recipe(layers, extra)
  local r = { layers = layers }
  for k, x in pairs(extra or {}) do r[k] = x end
  return r
end

-- Joins recipes into one sound; E.after delays a part.
function E.join(...)
  local out = { layers = {} }
  for _, part in ipairs({ ... }) do
    local at = part.at or 0
    for _, layer in ipairs(part.layers or {}) do
      local copy = {}
      for k, x in pairs(layer) do copy[k] = x end
      copy.at = (copy.at or 0) + at
      out.layers[#out.layers + 1] = copy
    end
    -- Settings come only from plain option tables ({ loop = false, length = 1 }), never from the parts,
    -- so one short part cannot cut the whole sound.
    if not part.layers then for k, x in pairs(part) do out[k] = x end end
  end
  return out
end

-- Starts a recipe later (for E.join).
function E.after(seconds, r) r.at = seconds return r end
function E.level(db, r) r.level = db return r end

---------------------------------------------------------------- kitchen
-- A knife through food onto the board: a crisp noise snap and a woody knock.
function E.chop(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "noise", attack = 0.001, decay = o.snap or 0.07, gain = 0.9,
      filter = { kind = "bandpass", freq = (o.bright or 3200) * p, q = 1.2 } },
    { wave = "sine", freq = 190 * p, to = 80 * p, glide = 0.05, attack = 0.001, decay = 0.09, gain = 0.8, at = 0.004 },
    { wave = "noise", attack = 0.0005, decay = 0.012, gain = 0.5, at = 0.003,
      filter = { kind = "highpass", freq = 5000 } },
  })
end

-- A wetter, softer cut (fish, tofu) or a crunchy one (cabbage, radish).
function E.soft_chop(v) return E.chop(v, { snap = 0.05, bright = 1500 }) end
function E.crunch_chop(v)
  return E.join(E.chop(v, { snap = 0.1, bright = 4200 }),
                { layers = { { wave = "noise", decay = 0.05, gain = 0.5, rep = { count = 4, every = 0.025, jitter = 0.5 },
                               filter = { kind = "bandpass", freq = 2500, q = 2 } } } })
end

-- Air moving past: a band of noise sweeping up or down.
function E.whoosh(v, opts)
  local o, p = opts or {}, vp(v)
  local from, to = (o.from or 500) * p, (o.to or 2600) * p
  return recipe({
    { wave = "noise", attack = o.attack or 0.07, decay = o.decay or 0.22, gain = 1,
      filter = { kind = "bandpass", freq = from, to = to, glide = (o.attack or 0.07) + (o.decay or 0.22), q = 1.6 } },
  })
end

function E.swipe(v) return E.whoosh(v, { from = 900, to = 4200, attack = 0.03, decay = 0.13 }) end
function E.whoosh_down(v) return E.whoosh(v, { from = 3000, to = 500, attack = 0.05, decay = 0.25 }) end
function E.slide(v)
  return E.join(E.whoosh(v, { from = 400, to = 900, attack = 0.05, decay = 0.18 }),
                E.after(0.18, E.thud(v, 0.5)))
end

-- Something landing on a wooden board or plate.
function E.thud(v, gain)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 170 * p, to = 60 * p, glide = 0.08, attack = 0.001, decay = 0.14, gain = gain or 1 },
    { wave = "noise", attack = 0.001, decay = 0.05, gain = 0.4 * (gain or 1), filter = { kind = "lowpass", freq = 900 } },
  })
end

function E.drop(v)
  local p = vp(v)
  return E.join(E.thud(v), { layers = { { wave = "sine", freq = 420 * p, to = 260 * p, decay = 0.06, gain = 0.25, at = 0.01 } } })
end

-- Frying on a hot plate: crackles over a hiss. Loops.
function E.sizzle_loop(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "noise", crackle = (o.density or 70), sustain = 1, attack = 0.15, length = 2.6, gain = 1.2,
      filter = { kind = "highpass", freq = 1800 * p } },
    { wave = "noise", sustain = 1, attack = 0.15, length = 2.6, gain = o.hiss or 0.12,
      filter = { kind = "bandpass", freq = 6000 * p, q = 0.6 } },
  }, { loop = true, fold = 0.3, level = o.level or -3 })
end

function E.deep_fry_loop(v) return E.sizzle_loop(v, { density = 220, hiss = 0.25, level = -2 }) end

-- A splash of oil or water.
function E.splash(v, size)
  local p, s = vp(v), size or 1
  return recipe({
    { wave = "noise", attack = 0.004, decay = 0.35 * s, gain = 1, filter = { kind = "lowpass", freq = 5000 * p, to = 700, glide = 0.3 * s } },
    { wave = "noise", crackle = 400, attack = 0.01, decay = 0.5 * s, gain = 0.7, filter = { kind = "highpass", freq = 2500 } },
    { wave = "sine", freq = 600 * p, to = 200 * p, decay = 0.12, gain = 0.3 },
  })
end

-- Bubbles in a pot. Loops.
function E.boil_loop(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "sine", freq = (o.low or 260) * p, to = (o.high or 720) * p, glide = 0.05, attack = 0.004, decay = 0.06,
      gain = 0.6, rep = { count = o.count or 34, every = 0.075, jitter = 0.9, pitch = 5 } },
    { wave = "pink", sustain = 1, attack = 0.2, length = 2.7, gain = 0.25, filter = { kind = "lowpass", freq = 700 } },
  }, { loop = true, fold = 0.3, level = -4 })
end

-- A spoon going round a pot. Loops.
function E.stir_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", sustain = 1, attack = 0.1, length = 2.2, gain = 1, tremolo = { rate = 2.4, depth = 0.8 },
      filter = { kind = "bandpass", freq = 900 * p, q = 1.2 } },
    { wave = "sine", freq = 180 * p, to = 140 * p, glide = 0.04, decay = 0.05, gain = 0.35,
      rep = { count = 12, every = 0.19, jitter = 0.4, pitch = 3 } },
  }, { loop = true, fold = 0.25, level = -4 })
end

-- One stir or whisk stroke.
function E.whisk(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.08, decay = 0.25, gain = 1, tremolo = { rate = 16, depth = 0.6 },
      filter = { kind = "bandpass", freq = 3200 * p, to = 2000 * p, q = 1.5 } },
    { wave = "sine", freq = 2600 * p, decay = 0.05, gain = 0.15, rep = { count = 3, every = 0.08, pitch = 2 } },
  })
end

function E.stir(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.1, decay = 0.35, gain = 1, filter = { kind = "bandpass", freq = 700 * p, to = 1200 * p, q = 1.4 } },
    { wave = "sine", freq = 160 * p, to = 120 * p, decay = 0.08, gain = 0.4, at = 0.12 },
  })
end

-- Pouring liquid. Loops.
function E.pour_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "pink", sustain = 1, attack = 0.15, length = 2.4, gain = 1, tremolo = { rate = 7, depth = 0.35 },
      filter = { kind = "bandpass", freq = 1100 * p, q = 0.9 } },
    { wave = "sine", freq = 500 * p, to = 900 * p, glide = 0.04, decay = 0.05, gain = 0.3,
      rep = { count = 22, every = 0.11, jitter = 0.8, pitch = 4 } },
  }, { loop = true, fold = 0.3, level = -3 })
end

function E.pour(v)
  local p = vp(v)
  return recipe({
    { wave = "pink", attack = 0.05, hold = 0.25, decay = 0.3, gain = 1, tremolo = { rate = 8, depth = 0.3 },
      filter = { kind = "bandpass", freq = 900 * p, to = 1500 * p, q = 1 } },
    { wave = "sine", freq = 450 * p, to = 800 * p, glide = 0.04, decay = 0.05, gain = 0.3, rep = { count = 6, every = 0.09, jitter = 0.6, pitch = 3 } },
  })
end

-- A squirt of sauce or egg.
function E.squirt(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.01, decay = 0.25, gain = 1, filter = { kind = "bandpass", freq = 2400 * p, to = 600 * p, q = 3 } },
    { wave = "sine", freq = 300 * p, to = 700 * p, glide = 0.06, decay = 0.08, gain = 0.4, at = 0.18 },
  })
end

-- Wet and soft: filling, folding dough.
function E.squish(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.02, decay = 0.18, gain = 1, filter = { kind = "lowpass", freq = 1400 * p, to = 400, q = 4 } },
    { wave = "sine", freq = 320 * p, to = 110 * p, glide = 0.12, decay = 0.14, gain = 0.6 },
  })
end

-- Crushing with a pestle.
function E.crunch(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.002, decay = 0.03, gain = 1, rep = { count = 6, every = 0.03, jitter = 0.7, fade = 0.85 },
      filter = { kind = "lowpass", freq = 2600 * p } },
    { wave = "sine", freq = 140 * p, to = 70, decay = 0.1, gain = 0.5 },
  })
end

-- A leaf or a sheet of paper.
function E.rustle(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.005, decay = 0.04, gain = 1, rep = { count = 7, every = 0.035, jitter = 0.8, fade = 0.9 },
      filter = { kind = "highpass", freq = 2800 * p } },
  })
end

-- An egg cracking.
function E.crack(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.0005, decay = 0.02, gain = 1, rep = { count = 3, every = 0.018, jitter = 0.5 },
      filter = { kind = "bandpass", freq = 3500 * p, q = 2 } },
    { wave = "sine", freq = 900 * p, to = 500 * p, decay = 0.04, gain = 0.4 },
    { wave = "noise", attack = 0.01, decay = 0.12, gain = 0.3, at = 0.06, filter = { kind = "lowpass", freq = 1200 } },
  })
end

-- Turning food over: a flick of air and a soft landing.
function E.flip(v)
  return E.join(E.whoosh(v, { from = 700, to = 2000, attack = 0.04, decay = 0.1 }), E.after(0.13, E.squish(v)))
end

-- Salt from a shaker.
function E.salt(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.001, decay = 0.015, gain = 1, rep = { count = 14, every = 0.018, jitter = 0.9, fade = 0.96 },
      filter = { kind = "highpass", freq = 6000 * p } },
  })
end

-- A metal lid, pan or basket.
function E.clank(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "sine", freq = (o.freq or 620) * p, fm = { ratio = 2.76, index = 4, to = 0.5 }, attack = 0.001, decay = o.decay or 0.45, gain = 0.7 },
    { wave = "noise", attack = 0.001, decay = 0.04, gain = 0.6, filter = { kind = "bandpass", freq = 3000 * p, q = 1.5 } },
  })
end

function E.rattle(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 1400 * p, fm = { ratio = 3.1, index = 2 }, attack = 0.001, decay = 0.06, gain = 0.6,
      rep = { count = 6, every = 0.05, jitter = 0.5, pitch = 3, fade = 0.85 } },
    { wave = "noise", attack = 0.001, decay = 0.02, gain = 0.4, rep = { count = 6, every = 0.05, jitter = 0.5 },
      filter = { kind = "bandpass", freq = 4000 } },
  })
end

function E.rattle_loop(v)
  local r = E.rattle(v)
  for _, l in ipairs(r.layers) do l.rep = { count = 36, every = 0.06, jitter = 0.6, pitch = 3 } end
  r.length, r.loop, r.fold, r.level = 2.2, true, 0.15, -4
  return r
end

-- Ceramic: a plate set down, plates picked up.
function E.plate(v, count)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 2300 * p, fm = { ratio = 2.41, index = 1.2, to = 0.2 }, attack = 0.001, decay = 0.28, gain = 0.5,
      rep = { count = count or 1, every = 0.07, jitter = 0.4, pitch = 2 } },
    { wave = "sine", freq = 3900 * p, attack = 0.001, decay = 0.12, gain = 0.25, rep = { count = count or 1, every = 0.07, jitter = 0.4 } },
    { wave = "sine", freq = 160 * p, to = 90, decay = 0.06, gain = 0.4 },
  })
end

-- An appliance door.
function E.door_open(v)
  local p = vp(v)
  return recipe({
    { wave = "saw", freq = 210 * p, to = 300 * p, attack = 0.05, decay = 0.35, gain = 0.35, vibrato = { rate = 18, depth = 0.6 },
      filter = { kind = "lowpass", freq = 1400 } },
    { wave = "sine", freq = 120 * p, to = 70, decay = 0.12, gain = 0.6, at = 0.3 },
    { wave = "noise", decay = 0.03, gain = 0.3, at = 0.3, filter = { kind = "bandpass", freq = 2000 } },
  })
end

function E.door_close(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 140 * p, to = 55, glide = 0.08, attack = 0.001, decay = 0.2, gain = 1 },
    { wave = "noise", attack = 0.001, decay = 0.06, gain = 0.6, filter = { kind = "lowpass", freq = 1800 } },
    { wave = "sine", freq = 900 * p, fm = { ratio = 2.7, index = 2, to = 0 }, decay = 0.15, gain = 0.2, at = 0.01 },
  })
end

-- A chunky button on a machine.
function E.button(v, up)
  local p = vp(v) * (up and 1.3 or 1)
  return recipe({
    { wave = "noise", attack = 0.0005, decay = 0.015, gain = 0.8, filter = { kind = "bandpass", freq = 2500 * p, q = 2 } },
    { wave = "sine", freq = 420 * p, to = 300 * p, decay = 0.05, gain = 0.6 },
  }, { level = -3, length = 0.12 })
end

-- A motor: blender, drink machine, conveyor belt, oven fan. Loops.
function E.motor_loop(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "saw", freq = (o.freq or 95) * p, sustain = 1, attack = 0.2, length = 2.2, gain = 0.5,
      tremolo = { rate = o.wobble or 11, depth = 0.25 }, filter = { kind = "lowpass", freq = (o.tone or 700) * p, q = 1.5 } },
    { wave = "noise", sustain = 1, attack = 0.2, length = 2.2, gain = 0.2, filter = { kind = "bandpass", freq = (o.tone or 700) * 2 * p } },
  }, { loop = true, fold = 0.25, level = o.level or -5 })
end

function E.motor_start(v)
  local p = vp(v)
  return recipe({
    { wave = "saw", freq = 40 * p, to = 140 * p, glide = 0.5, attack = 0.02, hold = 0.4, decay = 0.2, gain = 0.6,
      filter = { kind = "lowpass", freq = 500, to = 1400, glide = 0.5 } },
    E.button(v).layers[1],
  })
end

function E.motor_stop(v)
  local p = vp(v)
  return recipe({
    { wave = "saw", freq = 140 * p, to = 35 * p, glide = 0.6, attack = 0.01, hold = 0.2, decay = 0.45, gain = 0.6,
      filter = { kind = "lowpass", freq = 1400, to = 300, glide = 0.6 } },
  })
end

-- Munching. Loops.
function E.eat_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.01, decay = 0.09, gain = 1, rep = { count = 9, every = 0.24, jitter = 0.25, pitch = 3 },
      filter = { kind = "lowpass", freq = 1500 * p, q = 2 }, track = true },
    { wave = "noise", crackle = 90, sustain = 1, length = 2.2, gain = 0.4, tremolo = { rate = 4.2, depth = 0.9 },
      filter = { kind = "bandpass", freq = 2500 } },
  }, { loop = true, fold = 0.12, level = -4, length = 2.2 })
end

-- A pencil writing. Loops.
function E.scribble_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", sustain = 1, attack = 0.05, length = 2.0, gain = 1, tremolo = { rate = 6.5, depth = 0.85 },
      filter = { kind = "bandpass", freq = 4200 * p, q = 2.5 } },
  }, { loop = true, fold = 0.2, level = -7 })
end

function E.scribble(v)
  local r = E.scribble_loop(v)
  r.loop, r.layers[1].length, r.layers[1].sustain, r.layers[1].decay = false, nil, 0, 0.5
  r.layers[1].hold = 0.2
  return r
end

---------------------------------------------------------------- fire and cleaning
function E.fire_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "pink", sustain = 1, attack = 0.3, length = 2.8, gain = 1, tremolo = { rate = 3, depth = 0.4 },
      filter = { kind = "lowpass", freq = 900 * p } },
    { wave = "noise", crackle = 45, sustain = 1, attack = 0.3, length = 2.8, gain = 0.9, filter = { kind = "bandpass", freq = 2200 } },
  }, { loop = true, fold = 0.4, level = -3 })
end

function E.fire_burst(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.02, decay = 0.7, gain = 1, filter = { kind = "lowpass", freq = 300 * p, to = 3000 * p, glide = 0.15 } },
    { wave = "noise", crackle = 120, attack = 0.01, decay = 0.8, gain = 0.8, filter = { kind = "highpass", freq = 1500 } },
  })
end

function E.alarm_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "square", freq = 880 * p, attack = 0.005, hold = 0.22, decay = 0.02, gain = 0.35, rep = { count = 4, every = 0.5 },
      filter = { kind = "lowpass", freq = 3000 } },
    { wave = "square", freq = 660 * p, attack = 0.005, hold = 0.22, decay = 0.02, gain = 0.35, at = 0.25, rep = { count = 4, every = 0.5 },
      filter = { kind = "lowpass", freq = 3000 } },
  }, { loop = true, fold = 0.01, length = 2.0, level = -4 })
end

function E.spray_loop(v)
  return recipe({
    { wave = "noise", sustain = 1, attack = 0.08, length = 2.0, gain = 1, tremolo = { rate = 9, depth = 0.15 },
      filter = { kind = "highpass", freq = 1800 * vp(v) } },
  }, { loop = true, fold = 0.2, level = -5 })
end

function E.scrub(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.02, hold = 0.15, decay = 0.12, gain = 1, tremolo = { rate = 14, depth = 0.8 },
      filter = { kind = "bandpass", freq = 1700 * p, q = 1.3 } },
  })
end

function E.scrub_loop(v)
  local r = E.scrub(v)
  r.layers[1].sustain, r.layers[1].length = 1, 2.0
  r.layers[#r.layers + 1] = { wave = "sine", freq = 2200 * vp(v), to = 2700 * vp(v), glide = 0.1, decay = 0.1, gain = 0.15,
                              vibrato = { rate = 25, depth = 0.5 }, rep = { count = 6, every = 0.33, jitter = 0.3, pitch = 2 } }
  r.loop, r.fold, r.level = true, 0.2, -5
  return r
end

function E.squeak(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 1900 * p, to = 2700 * p, glide = 0.12, attack = 0.01, decay = 0.16, gain = 0.7, vibrato = { rate = 30, depth = 0.4 } },
  })
end

function E.water_squish(v)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.01, decay = 0.2, gain = 1, filter = { kind = "bandpass", freq = 800 * p, to = 2000 * p, q = 5 } },
    { wave = "sine", freq = 400 * p, to = 900 * p, glide = 0.07, decay = 0.08, gain = 0.35, rep = { count = 2, every = 0.07, pitch = 3 } },
  })
end

---------------------------------------------------------------- interface
-- A small, clean tap.
function E.click(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 1500 * p, to = 1100 * p, glide = 0.02, attack = 0.001, decay = 0.04, gain = 0.8 },
    { wave = "noise", attack = 0.0005, decay = 0.006, gain = 0.5, filter = { kind = "highpass", freq = 4000 } },
  }, { level = -5, length = 0.08 })
end

-- A bubbly pop: buttons appearing, bubbles, things picked up.
function E.pop(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "sine", freq = (o.from or 380) * p, to = (o.to or 1150) * p, glide = o.glide or 0.05, attack = 0.002, decay = o.decay or 0.09, gain = 1 },
    { wave = "noise", attack = 0.0005, decay = 0.01, gain = 0.25, filter = { kind = "bandpass", freq = 2000 * p } },
  }, { level = -2 })
end

function E.pop_down(v) return E.pop(v, { from = 1000, to = 320, glide = 0.08, decay = 0.12 }) end

-- A panel sliding in with a pop at the end.
function E.panel(v) return E.join(E.whoosh(v, { from = 600, to = 2200, attack = 0.05, decay = 0.12 }), E.after(0.1, E.pop(v))) end

-- A spring: something bouncing.
function E.boing(v, down)
  local p = vp(v)
  return recipe({
    { wave = "triangle", freq = (down and 500 or 160) * p, to = (down and 150 or 520) * p, glide = 0.18, attack = 0.003, decay = 0.35,
      gain = 0.9, vibrato = { rate = 14, depth = 1.2 } },
  })
end

-- A wrong move: a soft, round buzz (never harsh for children).
function E.buzz(v)
  local p = vp(v)
  return recipe({
    { wave = "square", freq = 165 * p, to = 140 * p, attack = 0.005, hold = 0.12, decay = 0.12, gain = 0.35,
      filter = { kind = "lowpass", freq = 900 } },
    { wave = "square", freq = 171 * p, to = 145 * p, attack = 0.005, hold = 0.12, decay = 0.12, gain = 0.3, at = 0.15,
      filter = { kind = "lowpass", freq = 900 } },
  }, { level = -3 })
end

---------------------------------------------------------------- bells, coins and chimes
-- A struck bell: FM partials ringing out.
function E.bell(v, opts)
  local o, p = opts or {}, vp(v)
  return recipe({
    { wave = "sine", freq = (o.freq or 1320) * p, fm = { ratio = 3.5, index = 3, to = 0.2 }, attack = 0.001, decay = o.decay or 1.3, gain = 0.8 },
    { wave = "sine", freq = (o.freq or 1320) * 2.01 * p, attack = 0.001, decay = (o.decay or 1.3) * 0.5, gain = 0.25 },
  })
end

-- The service bell on the pass: ding!
function E.service_bell(v)
  return E.join(E.bell(v, { freq = 2100, decay = 1.4 }), { layers = { { drum = 81, velocity = 90, gain = 0.6 } } })
end

-- The door chime of a shop.
function E.door_chime(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 1568 * p, fm = { ratio = 4, index = 1.5, to = 0 }, decay = 0.9, gain = 0.6 },
    { wave = "sine", freq = 1245 * p, fm = { ratio = 4, index = 1.5, to = 0 }, decay = 1.1, gain = 0.6, at = 0.22 },
  })
end

-- A coin: two bright tones, the second ringing.
function E.coin(v)
  local p = vp(v)
  return recipe({
    { wave = "square", freq = 988 * p, attack = 0.001, hold = 0.06, decay = 0.02, gain = 0.35, filter = { kind = "lowpass", freq = 5000 } },
    { wave = "square", freq = 1319 * p, attack = 0.001, decay = 0.35, gain = 0.35, at = 0.07, filter = { kind = "lowpass", freq = 5000 } },
    { wave = "sine", freq = 2637 * p, decay = 0.25, gain = 0.2, at = 0.07 },
  })
end

-- Many coins falling.
function E.coin_shower(v, count)
  local r = E.coin(v)
  for _, l in ipairs(r.layers) do
    l.rep = { count = count or 10, every = 0.09, jitter = 0.7, pitch = 4, fade = 0.93 }
  end
  return r
end

function E.coin_loop(v)
  local r = E.coin_shower(v, 26)
  r.loop, r.fold, r.length, r.level = true, 0.1, 2.4, -4
  return r
end

-- The till: ka-ching!
function E.register(v)
  return E.join(E.clank(v, { freq = 300, decay = 0.15 }), E.after(0.12, E.bell(v, { freq = 2637, decay = 0.9 })),
                E.after(0.12, E.coin(v)))
end

-- A note sequence on a sound-font instrument: jingles, chimes and fanfares.
function E.notes(program, keys, step, opts)
  local o = opts or {}
  return recipe({ { program = program, notes = keys, step = step or 0.1, hold = o.hold or 0.3, velocity = o.velocity or 100,
                    tail = o.tail or 0.8 } })
end

local rising = { 0, 4, 7, 12, 16, 19, 24, 28 }
local falling = { 12, 7, 4, 0, -5, -8, -12 }
local function arpeggio(root, count, steps)
  local out = {}
  for i = 1, count do out[i] = root + steps[i] end
  return out
end

-- A rising chime on glockenspiel or celesta: success, stars, prizes.
function E.chime_up(v, count, program)
  return E.notes(program or 9, arpeggio(72 + ((v or 1) - 1) * 2, count or 3, rising), 0.08)
end

-- A falling chime: a miss, a star going away.
function E.chime_down(v, count, program)
  return E.notes(program or 9, arpeggio(67 + ((v or 1) - 1), count or 3, falling), 0.12)
end

-- Twinkles: something magic or shiny.
function E.sparkle(v, count)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 2600 * p, attack = 0.002, decay = 0.22, gain = 0.5,
      rep = { count = count or 8, every = 0.055, jitter = 0.5, pitch = 7, fade = 0.9 } },
    { wave = "sine", freq = 5200 * p, attack = 0.002, decay = 0.1, gain = 0.15, rep = { count = count or 8, every = 0.055, jitter = 0.5, pitch = 7 } },
  })
end

-- A magic rise: a sweep up with twinkles.
function E.magic_up(v)
  local p = vp(v)
  return E.join(recipe({ { wave = "sine", freq = 500 * p, to = 2000 * p, glide = 0.45, attack = 0.05, decay = 0.5, gain = 0.6,
                           vibrato = { rate = 9, depth = 0.4 } } }), E.after(0.3, E.sparkle(v, 7)))
end

-- A puff of magic smoke: a costume change.
function E.poof(v)
  return E.join(E.whoosh(v, { from = 1500, to = 400, attack = 0.02, decay = 0.35 }), E.after(0.05, E.sparkle(v, 6)))
end

function E.sad_poof(v)
  return E.join(E.whoosh(v, { from = 900, to = 250, attack = 0.02, decay = 0.4 }), E.after(0.05, E.boing(v, true)))
end

-- A short brass fanfare.
function E.fanfare(v, keys)
  return E.notes(56, keys or { 67, 72, 76, 79 }, 0.11, { hold = 0.25, tail = 1.0 })
end

-- A kind "wah-wah" for a loss.
function E.sad(v)
  return E.notes(57, { 67 - (v or 1), 66 - (v or 1), 65 - (v or 1), 62 - (v or 1) }, 0.28, { hold = 0.3, velocity = 85, tail = 0.8 })
end

-- Clapping and cheering crowd.
function E.applause(v, seconds)
  local s = seconds or 2.2
  return recipe({
    { wave = "noise", crackle = 900, attack = 0.25, hold = s * 0.4, decay = s * 0.6, gain = 1.2,
      filter = { kind = "bandpass", freq = 2200 * vp(v), q = 0.7 } },
    { wave = "pink", attack = 0.3, hold = s * 0.4, decay = s * 0.5, gain = 0.2, filter = { kind = "bandpass", freq = 900, q = 0.8 } },
  })
end

-- A drum hit or roll from the sound font's kit.
function E.drum(keys, step, opts)
  local o = opts or {}
  return recipe({ { drum = keys, step = step or 0.1, hold = 0.1, velocity = o.velocity or 110, tail = o.tail or 0.6 } })
end

function E.drum_roll(seconds, finish)
  local keys = {}
  for i = 1, math.floor((seconds or 1) / 0.05) do keys[i] = 38 end
  keys[#keys + 1] = finish or 49
  return E.drum(keys, 0.05, { velocity = 90, tail = 1.2 })
end

-- A bang (a cartoon bomb: more pop than blast).
function E.boom(v, size)
  local p, s = vp(v), size or 1
  return recipe({
    { wave = "noise", attack = 0.003, decay = 0.6 * s, gain = 1, filter = { kind = "lowpass", freq = 3500 * p, to = 150, glide = 0.4 * s } },
    { wave = "sine", freq = 110 * p, to = 38, glide = 0.3, attack = 0.003, decay = 0.5 * s, gain = 0.9 },
    { wave = "noise", crackle = 150, decay = 0.5 * s, gain = 0.5, at = 0.05, filter = { kind = "highpass", freq = 2000 } },
  })
end

-- A burning fuse. Loops.
function E.fuse_loop(v)
  return recipe({
    { wave = "noise", crackle = 160, sustain = 1, length = 1.6, gain = 1, filter = { kind = "highpass", freq = 3500 * vp(v) } },
    { wave = "noise", sustain = 1, length = 1.6, gain = 0.15, filter = { kind = "bandpass", freq = 5000 } },
  }, { loop = true, fold = 0.15, level = -5 })
end

-- Birds and a breeze over the map. Loops.
function E.birds_loop(v)
  local p = vp(v)
  return recipe({
    { wave = "sine", freq = 2800 * p, to = 3600 * p, glide = 0.06, attack = 0.005, decay = 0.07, gain = 0.35,
      rep = { count = 9, every = 0.42, jitter = 0.9, pitch = 5 } },
    { wave = "sine", freq = 3300 * p, to = 2500 * p, glide = 0.05, attack = 0.005, decay = 0.05, gain = 0.3, at = 0.11,
      rep = { count = 9, every = 0.42, jitter = 0.9, pitch = 5 } },
    { wave = "pink", sustain = 1, attack = 0.5, length = 4, gain = 0.35, tremolo = { rate = 0.5, depth = 0.5 },
      filter = { kind = "lowpass", freq = 500 } },
  }, { loop = true, fold = 0.5, level = -10 })
end

-- Hammering: a building going up.
function E.hammer(v, count)
  local r = E.join(E.thud(v), E.clank(v, { freq = 800, decay = 0.15 }))
  for _, l in ipairs(r.layers) do l.rep = { count = count or 3, every = 0.22, pitch = 1 } end
  return r
end

-- A ratchet turning: a lottery handle.
function E.ratchet(v, seconds)
  local p = vp(v)
  return recipe({
    { wave = "noise", attack = 0.0005, decay = 0.02, gain = 1, rep = { count = math.floor((seconds or 1) / 0.06), every = 0.06, jitter = 0.1 },
      filter = { kind = "bandpass", freq = 2800 * p, q = 3 } },
    { wave = "sine", freq = 600 * p, decay = 0.03, gain = 0.3, rep = { count = math.floor((seconds or 1) / 0.06), every = 0.06 } },
  })
end

-- A robot helper's chirp.
function E.beeps(v, pattern)
  local layers, t = {}, 0
  for _, semis in ipairs(pattern) do
    layers[#layers + 1] = { wave = "square", freq = 660 * vp(v) * st(semis), attack = 0.003, hold = 0.05, decay = 0.04, gain = 0.3, at = t,
                            filter = { kind = "lowpass", freq = 3000 } }
    t = t + 0.09
  end
  return recipe(layers)
end

-- Footsteps: the waiter hurrying.
function E.steps(v, count)
  local r = E.thud(v, 0.6)
  for _, l in ipairs(r.layers) do l.rep = { count = count or 4, every = 0.16, jitter = 0.1, pitch = 2 } end
  return r
end

-- A spoken exclamation by a character (speakers are in voices.lua).
function E.say(speaker, words, level) return { say = words, speaker = speaker, level = level or 0 } end

return E

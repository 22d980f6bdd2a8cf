-- Kitchen families: knives, pans, pots, liquids, machines and doors.
return function(E)
  local st, vp, recipe = E.st, E.vp, E.recipe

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
end

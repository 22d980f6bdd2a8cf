-- Fire, cleaning, bangs, birds, building work and helpers.
return function(E)
  local st, vp, recipe = E.st, E.vp, E.recipe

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

end

-- Interface families: clicks, pops, bells, coins, chimes, sparkles, fanfares and applause.
return function(E)
  local st, vp, recipe = E.st, E.vp, E.recipe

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

end

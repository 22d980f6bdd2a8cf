-- The core of the effect families: pitch variants, recipes, joining and delaying parts,
-- and sound-font notes and drums.
return function(E)
  -- Semitones to a frequency factor.
  local function st(n) return 2 ^ (n / 12) end
  -- Variant n is 1.5 semitones above variant n - 1.
  local function vp(v) return st(((v or 1) - 1) * 1.5) end
  -- A recipe from its layers and any settings (loop, length, level ...).
  local function recipe(layers, extra)
    local r = { layers = layers }
    for k, x in pairs(extra or {}) do r[k] = x end
    return r
  end
  E.st, E.vp, E.recipe = st, vp, recipe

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

  -- A note sequence on a sound-font instrument: jingles, chimes and fanfares.
  function E.notes(program, keys, step, opts)
    local o = opts or {}
    return recipe({ { program = program, notes = keys, step = step or 0.1, hold = o.hold or 0.3, velocity = o.velocity or 100,
                      tail = o.tail or 0.8 } })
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

  -- A spoken exclamation by a character (speakers are in voices.lua).
  function E.say(speaker, words, level) return { say = words, speaker = speaker, level = level or 0 } end
end

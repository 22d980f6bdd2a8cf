-- Who speaks, and every voice line the game plays: { key, speaker, words }.
-- Lines are for children of four to eight who cannot read: short, warm, and saying what to do.
local speakers = {
  -- The girl chef: the soft HTS voice, lifted to a child's height.
  girl = { engine = "festival", pitch = 1.22 },
  -- The boy chef: a light male voice, pitched high and lifted.
  boy = { engine = "flite", voice = "kal16", f0 = 150, f0_spread = 28, stretch = 1.0, pitch = 1.32 },
  -- The Western waiter: a grown man, cheerful and steady.
  waiter_west = { engine = "flite", voice = "rms", f0 = 118, f0_spread = 22, stretch = 0.95, pitch = 1.05 },
  -- The Japanese waiter: a calm, polite woman.
  waiter_japan = { engine = "flite", voice = "slt", f0 = 190, f0_spread = 18, stretch = 1.05, pitch = 1.08 },
  -- The rival chef of the cooking challenge: a playful grown-up.
  rival = { engine = "flite", voice = "awb", f0 = 125, f0_spread = 35, stretch = 0.95, pitch = 1.1 },
  -- The mini-game host: bright and quick.
  host = { engine = "festival", pitch = 1.1 },
  -- The hired cleaner.
  cleaner = { engine = "flite", voice = "kal16", f0 = 105, f0_spread = 20, stretch = 1.0, pitch = 1.0 },
}

local lines = {
  { "v01001", "boy", "Oops! We need more coins." },
  { "v01019", "girl", "Oops! We need more coins." },
  { "v06001", "waiter_west", "Order up! Thank you, chef!" },
  { "v07001", "waiter_japan", "Thank you, chef! It looks yummy." },
  { "v08006", "rival", "Ha! Let's see who cooks faster!" },
  { "v09001", "host", "Popcorn Pop!" },
  { "v04003", "cleaner", "I'm here to help you clean!" },
}

return { speakers = speakers, lines = lines }

-- A seeded source of numbers in [0, 1) for content that scatters marks, grains or pieces: the same seed
-- gives the same run on every bake, so a texture or a model bakes the same bytes each time.
--   local rand = require "kit.random"(31)
--   rand()  -- 0.0000... the first of the run
return function(seed)
  return function()
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed / 2147483648
  end
end

-- Smudges on the window: grey hand prints and dust.
local S = require "clean.stains"
return S.picture(S.splash(75, 80, 40, 0x9aa4b0, .8, 3) .. S.splash(180, 100, 36, 0x8a94a0, .8, 4)
  .. S.splash(120, 185, 42, 0xa0a8b4, .8, 5))

-- Oil on the worktop: three brown splashes.
local S = require "clean.stains"
return S.picture(S.splash(70, 90, 38, 0xa8742a, .85, 0) .. S.splash(170, 120, 44, 0x8e5a1e, .85, 1)
  .. S.splash(110, 190, 30, 0xb07a30, .85, 2))

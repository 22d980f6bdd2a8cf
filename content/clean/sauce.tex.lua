-- Sauce left on a plate: a red-orange smear.
local S = require "clean.stains"
return S.picture(S.splash(128, 128, 70, 0xe0582a, .9, 6))

-- Computer chef 5 of the cook challenge, with its pan, serving cart and shadow (see rival.lua).
local T = require "kit.template"
local rival = require "副本.厨师挑战.rival"
return T.template(rival.template(5))

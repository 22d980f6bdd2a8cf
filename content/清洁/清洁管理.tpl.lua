-- The end-of-day cleaning, as the restaurant day instantiates it.
local T = require "kit.template"
return T.template(require "clean.manager")

-- The log console as a template, for a scene that wants it elsewhere than the start-up scene.
local T = require "kit.template"
return T.template(require "logcat.console")

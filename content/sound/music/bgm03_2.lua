-- Cleaning in the last fifteen seconds.
local m = require "kit.music"
return m.urgent(require "music.bgm03_1", 1.2, 1)

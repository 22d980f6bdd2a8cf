-- The Japanese kitchen when time runs short.
local m = require "kit.music"
return m.urgent(require "music.bgm16", 1.18, 2)

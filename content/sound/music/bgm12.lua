-- The cooking challenge when time runs out.
local m = require "kit.music"
return m.urgent(require "music.bgm11", 1.15, 1)

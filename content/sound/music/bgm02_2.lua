-- The Western kitchen when time runs short: the same tune, faster and higher, with busy drums.
local m = require "kit.music"
return m.urgent(require "music.bgm02_1", 1.18, 1)

-- Build scene 0: the phone shows its splash while the application starts, then build scene 1 takes over.
local T = require "kit.template"
local C = T.C

return T.scene {
  name = "Startup", buildIndex = 0,
  T.object { "Main Camera", tag = "MainCamera", C.Camera { background = { 1, 0.94, 0.82, 1 } } },
  -- While the splash shows, the first loading screen and the scene it leads to (the title on a first
  -- start, the map on a later one) are read, and their drawing states drawn ahead.
  T.object { "KQInitScene", C.KQInitScene { readAhead = { "Loading" }, readAheadOneOf = { "欢迎场景", "Pantrovia欢迎场景" } } },
  -- The testers' tools, kept from here on (debug builds only; they remove themselves elsewhere): the
  -- log console, and the forwarder of every log line to the phone's own log viewer.
  require "logcat.console",
  T.object { "NativeLogCat", C["Tovaro.Orn.LogCat.LogCat"] {} },
}

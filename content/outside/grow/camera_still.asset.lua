-- The ceremony camera before a move: it moves nothing, so the camera holds the shot it was given.
local T = require "kit.template"
return T.clip { name = "ceremony_camera_still", length = 1, loop = true, curves = {} }

-- The photo rig: far from every room, a camera that sees only the photo layer (15) frames the chef's
-- head and hat on a clear background; the chef is placed on one of the two points for the shot.
local T = require "kit.template"
local C = T.C

return T.template(T.object { "[拍摄主角头像]", at = { 0, -200, 0 },
  C.TakePictureTool { Cam = "Camera", PlayerPoint = "PlayerPoint", OpponentPoint = "OpponentPoint" },
  T.object { "Camera", at = { 0, .93, 2.7 }, rot = { 0, 180, 0 },
    C.Camera { fieldOfView = 20, nearClip = .3, farClip = 6, cullingMask = 32768, background = { 1, .94, .82, 0 },
      depth = -10 },
  },
  T.object { "PlayerPoint" },
  T.object { "OpponentPoint" },
})

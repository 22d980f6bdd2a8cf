-- The veil the ornament tab lays over the room, a little in front of the camera, so the ornaments and
-- the slot marks (drawn again over it by the ornament camera) stand out. It faces the camera.
local kit = require "kit"
return kit.model { kit.plane { size = { 8, 4 }, color = "white" } }

-- The score faces of the step cards and the order slips: sad, so-so, happy.
local T = require "kit.template"
return T.data("Pantrovia.Cook.FaceData", {
  FaceInfoList = { "kitchen/ui/face_sad", "kitchen/ui/face_soso", "kitchen/ui/face_happy" },
})

-- The looping tutorial voice: the voice tables repeat their hints through this object's component.
local T = require "kit.template"
return T.object { "循环人声控制", T.C.CharacterLoopIns {} }

-- A stretch of the inn's worktop: hinoki on a dark timber cupboard with cypress doors.
local F = require "clean.fittings"
return F.worktop(F.inn)

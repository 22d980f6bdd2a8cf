-- The inn's washing counter: a dark timber cupboard under a hinoki top, a stone sink, a bamboo drainer.
local F = require "clean.fittings"
return F.sink(F.inn)

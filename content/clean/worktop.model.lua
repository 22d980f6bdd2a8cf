-- A stretch of kitchen worktop: a warm wooden top on a cream cupboard standing on a darker plinth, its
-- two doors facing the room with a round knob each by the middle.
return require("clean.fittings").worktop()

-- An assistant's tool at work: it tips and flicks with each toss.
local T = require "kit.template"
return T.clip { name = "tool_work", length = .4, loop = true,
  curves = { { "Piece", "rotation.x", { { 0, -60 }, { .12, -92 }, { .26, -40 }, { .4, -60 } } } } }

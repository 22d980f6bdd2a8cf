-- The inn's table-and-chair sets after its first (the low table with a red runner, in the inn's own
-- parts): each a low table of its own wood and runner with floor chairs of its own cushions, the plain
-- ones first, the finer ones (worth more thumbs-up) last. A chair is { cushion, tuft, wood }.
local P = require "inn.parts"
local S = {}
S.sets = {
  { name = "桌椅2", top = 0x6e3f26, runner = P.indigo, chairs = { { P.indigo, "white" }, { 0x6cc644, "white" } } },
  { name = "桌椅3", top = 0xc99a62, runner = 0x6cc644, chairs = { { 0x6cc644, "yellow" }, { 0xf0c860, "red" } } },
  { name = "桌椅4", top = 0x2a1a16, runner = 0xf0c860, chairs = { { 0xf7a8bc, "white" }, { P.lacquer, "yellow" } } },
  { name = "桌椅5", top = 0x8a4a2a, runner = 0xf7a8bc, chairs = { { 0x8a6ae8, "yellow" }, { 0xf7a8bc, "white" } } },
  { name = "桌椅6", top = 0x2a1a16, runner = P.lacquer, chairs = { { 0xf0c860, P.lacquer }, { P.indigo, 0xf0c860 } },
    wood = 0x2a1a16 },
}
function S.find(name)
  for _, s in ipairs(S.sets) do if s.name == name then return s end end
  error("no inn table set " .. name)
end
return S

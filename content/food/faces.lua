-- Where each cut food's inside lies in the sheet of cut faces (food/cut_faces): squares of SLOT pixels,
-- COLUMNS across and ROWS down, each face drawn within INSET of its square's edge so that a filtered or
-- smaller copy of the sheet never reads a neighbour.
local faces = {}

faces.SLOT, faces.INSET = 256, 10
faces.COLUMNS, faces.ROWS = 4, 2
local order = { "tomato", "onion", "carrot", "potato", "strawberry", "cheese", "spare", "white" }
local index = {}
for i, name in ipairs(order) do index[name] = i - 1 end

-- The top left pixel of a food's square.
function faces.cell(name)
  local i = index[name] or error("no cut face '" .. tostring(name) .. "'", 2)
  return (i % faces.COLUMNS) * faces.SLOT, (i // faces.COLUMNS) * faces.SLOT
end

-- The texture window of a food's face (its start and size, v = 1 at the picture's top), for a
-- TargetUvMapper.
function faces.window(name)
  local x, y = faces.cell(name)
  local w, h = faces.COLUMNS * faces.SLOT, faces.ROWS * faces.SLOT
  local inset = faces.INSET
  return { (x + inset) / w, 1 - (y + faces.SLOT - inset) / h }, { (faces.SLOT - 2 * inset) / w, (faces.SLOT - 2 * inset) / h }
end

-- The middle of the white square, which the skin samples.
function faces.skin()
  local x, y = faces.cell("white")
  local w, h = faces.COLUMNS * faces.SLOT, faces.ROWS * faces.SLOT
  return { (x + faces.SLOT / 2) / w, 1 - (y + faces.SLOT / 2) / h }
end

return faces

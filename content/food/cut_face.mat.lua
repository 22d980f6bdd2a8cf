-- Food the knife cuts: drawn in its own colours, its cut faces painted from the sheet of cut faces. Before
-- the first cut the food has no texture coordinates, so the planar mapping holds every point on the
-- sheet's white square.
local faces = require "food.faces"
local skin = faces.skin()
return {
  textures = { _MainTex = "food/cut_faces" },
  vectors = { _PlanarU = { 0, 0, 0, skin[1] }, _PlanarV = { 0, 0, 0, skin[2] } },
}

-- The fryer's oil: see-through gold, clearer in its middle so the food frying under its surface shows.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .6 } }, textures = { _MainTex = "kitchen/oil" } }

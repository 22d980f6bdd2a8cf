-- The wall tiles on the clay look.
return { textures = { _MainTex = "kitchen/tiles" } }

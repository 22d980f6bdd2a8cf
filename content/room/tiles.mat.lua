-- The tiles pattern on the clay look.
return { textures = { _MainTex = "room/tiles" } }

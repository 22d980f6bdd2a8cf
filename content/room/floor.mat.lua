-- The floor pattern on the clay look.
return { textures = { _MainTex = "room/floor" } }

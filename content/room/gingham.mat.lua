-- Gingham on the clay look.
return { textures = { _MainTex = "room/gingham" } }

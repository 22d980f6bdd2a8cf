-- The stain picture on the clay look; the cleaning gives it its mask.
return { blend = "alpha", textures = { _MainTex = "clean/sauce" } }

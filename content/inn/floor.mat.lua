-- The inn's plank floor on the clay look.
return { textures = { _MainTex = "inn/floor" } }

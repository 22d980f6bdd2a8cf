-- The plaster of the inn's left wall on the clay look.
return { textures = { _MainTex = "inn/plaster" } }

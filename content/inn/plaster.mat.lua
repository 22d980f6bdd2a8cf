-- The plaster of the inn's back wall on the clay look.
return { textures = { _MainTex = "inn/plaster" } }

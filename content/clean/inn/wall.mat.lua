-- The inn's back room walls: the plaster of its dining room.
return { textures = { _MainTex = "inn/plaster" } }

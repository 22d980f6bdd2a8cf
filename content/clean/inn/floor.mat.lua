-- The inn's back room floor: its long cypress boards.
return { textures = { _MainTex = "clean/inn/boards" } }

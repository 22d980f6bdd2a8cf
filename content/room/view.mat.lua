-- The view pattern on the clay look.
return { textures = { _MainTex = "room/view" } }

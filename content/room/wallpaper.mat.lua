-- The wallpaper pattern on the clay look.
return { textures = { _MainTex = "room/wallpaper" } }

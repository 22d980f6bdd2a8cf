-- The brows drawn on the head; each pair of eyes brings its own colour.
return { textures = { _MainTex = "角色/材质/眉色01" } }

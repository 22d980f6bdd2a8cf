-- Lashes and brows of eyes 5.
return { textures = { _MainTex = "角色/材质/眉色05" } }

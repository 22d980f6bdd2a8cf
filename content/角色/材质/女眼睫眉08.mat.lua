-- Lashes and brows of eyes 8.
return { textures = { _MainTex = "角色/材质/眉色08" } }

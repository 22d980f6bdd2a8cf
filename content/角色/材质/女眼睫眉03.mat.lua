-- Lashes and brows of eyes 3.
return { textures = { _MainTex = "角色/材质/眉色03" } }

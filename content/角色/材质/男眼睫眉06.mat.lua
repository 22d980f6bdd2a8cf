-- Lashes and brows of eyes 6.
return { textures = { _MainTex = "角色/材质/眉色06" } }

-- Lashes and brows of eyes 4.
return { textures = { _MainTex = "角色/材质/眉色04" } }

-- Lashes and brows of eyes 9.
return { textures = { _MainTex = "角色/材质/眉色09" } }

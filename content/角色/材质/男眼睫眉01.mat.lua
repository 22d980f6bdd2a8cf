-- Lashes and brows of eyes 1.
return { textures = { _MainTex = "角色/材质/眉色01" } }

-- Lashes and brows of eyes 2.
return { textures = { _MainTex = "角色/材质/眉色02" } }

-- Lashes and brows of eyes 7.
return { textures = { _MainTex = "角色/材质/眉色07" } }

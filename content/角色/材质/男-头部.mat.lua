-- The boy's bare head: white clay under the skin colour's picture.
return { textures = { _MainTex = "角色/材质/肤色01" } }

-- The chef's hat: white clay under the rank's picture.
return { textures = { _MainTex = "角色/通用帽子/帽子01" } }

-- The hat pictures of the ten chef ranks, rank one first.
return { type = "Pantrovia.Configs.Character.CharacterHatTextureObject",
         fields = { HatTexture = { "角色/通用帽子/帽子01", "角色/通用帽子/帽子02", "角色/通用帽子/帽子03", "角色/通用帽子/帽子04", "角色/通用帽子/帽子05", "角色/通用帽子/帽子06", "角色/通用帽子/帽子07", "角色/通用帽子/帽子08", "角色/通用帽子/帽子09", "角色/通用帽子/帽子10" } } }

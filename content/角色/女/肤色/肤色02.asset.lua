-- Skin colour 2 for the body and the head.
return { type = "Pantrovia.Configs.Character.CharacterSkinColorObject",
         fields = { SkinTexture = "角色/材质/肤色02", HeadTexture = "角色/材质/肤色02" } }

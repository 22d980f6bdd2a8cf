-- Skin colour 3 for the body and the head.
return { type = "Pantrovia.Configs.Character.CharacterSkinColorObject",
         fields = { SkinTexture = "角色/材质/肤色03", HeadTexture = "角色/材质/肤色03" } }

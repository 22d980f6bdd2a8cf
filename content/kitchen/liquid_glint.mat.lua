-- The light on a soup, as on the pan's floor but fainter: drawn unlit and see-through over its surface.
return { shader = "UI/Unlit", blend = "alpha", colors = { _Color = { 1, .97, .9, .42 } }, textures = { _MainTex = "kitchen/pan_glint" } }

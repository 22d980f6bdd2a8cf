-- The light on a frying pan's floor, drawn unlit and see-through over it.
return { shader = "UI/Unlit", blend = "alpha", colors = { _Color = { 1, .97, .88, .75 } }, textures = { _MainTex = "kitchen/pan_glint" } }

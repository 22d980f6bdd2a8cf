-- The steam wisps' picture, drawn unlit and see-through round the stroke.
return { shader = "UI/Unlit", blend = "alpha", textures = { _MainTex = "kitchen/wisp" } }

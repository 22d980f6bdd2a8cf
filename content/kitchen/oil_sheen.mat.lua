-- The glints over the fryer's oil, drawn unlit and see-through.
return { shader = "UI/Unlit", blend = "alpha", colors = { _Color = { 1, .96, .82, .55 } }, textures = { _MainTex = "kitchen/oil_sheen" } }

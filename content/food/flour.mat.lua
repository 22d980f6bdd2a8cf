-- The flour in the coating tray: its drifts and grains over the flour's cream.
return { textures = { _MainTex = "food/flour" } }

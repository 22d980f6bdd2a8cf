-- The frying pan's floor: its sheen and its film of oil over the dark metal.
return { textures = { _MainTex = "kitchen/pan_floor" } }

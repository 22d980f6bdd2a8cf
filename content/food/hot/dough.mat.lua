-- Dough and pastry: pale, baked golden brown; left in the oven it chars nearly black, blacker in patches.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .64, .4, 1 }, _BurnColor = { .022, .017, .016, 1 } },
         textures = { _SecondTex = "food/hot/char_patches" },
         vectors = { _PlanarU = { 8, 0, 0, 0 }, _PlanarV = { 0, 0, 8, 0 } } }

-- Chicken skin: a pale cream-beige raw, roasted to a deep golden brown, and charred nearly black,
-- blacker in patches, when left in.
return { shader = "Food/Blend", colors = { _Color2 = { .88, .64, .3, 1 }, _BurnColor = { .022, .017, .016, 1 } },
         textures = { _SecondTex = "food/hot/char_patches" },
         vectors = { _PlanarU = { 8, 0, 0, 0 }, _PlanarV = { 0, 0, 8, 0 } } }

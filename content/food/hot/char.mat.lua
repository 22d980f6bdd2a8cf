-- Food that only chars: the pasta and the basil of the baked pasta, nearly black, blacker in
-- patches, when left in the oven.
return { shader = "Food/Blend", colors = { _BurnColor = { .022, .017, .016, 1 } },
         textures = { _SecondTex = "food/hot/char_patches" },
         vectors = { _PlanarU = { 8, 0, 0, 0 }, _PlanarV = { 0, 0, 8, 0 } } }

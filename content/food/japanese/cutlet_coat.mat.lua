-- The cutlet in its flour: pink meat turns white as it is rolled in the flour.
return { shader = "Food/Blend", colors = { _Color2 = { 1.02, 1.25, 1.3, 1 } }, floats = { _Transition = 0 },
         textures = { _SecondTex = "food/flour_coat" }, vectors = { _PlanarU = { 9, 0, 0, 0 }, _PlanarV = { 0, 6, 6, 0 } } }

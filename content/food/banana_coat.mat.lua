-- The banana's flour coat: "_Transition" blends it from its own colour to floured white, dusted unevenly
-- with the powder's clumps and thin patches (food/flour_coat).
return { shader = "Food/Blend", colors = { _Color2 = { 1.02, 1.02, 1.3, 1 } }, floats = { _Transition = 0 },
         textures = { _SecondTex = "food/flour_coat" }, vectors = { _PlanarU = { 9, 0, 0, 0 }, _PlanarV = { 0, 6, 6, 0 } } }

-- The look every burnable piece of the kitchen shares: "_Transition" -0.5 is clean, 1 is charred to a
-- sooty brown, with darker soot blotches where the piece has texture coordinates.
return function(textured)
  return {
    shader = "Food/Blend",
    colors = { _Color2 = { .5, .42, .38, 1 } },
    floats = { _Transition = -.5 },
    textures = textured and { _SecondTex = "kitchen/burn/soot" } or nil,
  }
end

-- The look every burnable piece of the kitchen shares: "_Transition" -0.5 is clean, 1 is charred to a
-- sooty brown, with darker soot blotches where the piece has texture coordinates; a `flecked` desk keeps
-- its worktop's pattern under the soot (the flecks, or the texture of that name).
return function(textured, flecked)
  return {
    shader = "Food/Blend",
    colors = { _Color2 = { .5, .42, .38, 1 } },
    floats = { _Transition = -.5 },
    -- A desk keeps the worktop's flecks under its soot.
    textures = textured and { _MainTex = type(flecked) == "string" and flecked or (flecked and "kitchen/speckle" or nil),
                             _SecondTex = "kitchen/burn/soot" } or nil,
  }
end

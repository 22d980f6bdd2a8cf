-- The inn window's paper on the clay look.
return { colors = { _Color = { 1, 1, 1, 1 } } }

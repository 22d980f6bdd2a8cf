-- The inn window's sill on the clay look.
return { colors = { _Color = { 1, 1, 1, 1 } } }

-- The inn window's frame on the clay look.
return { colors = { _Color = { 1, 1, 1, 1 } } }
